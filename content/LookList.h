// The looks of a content file's list of models (the bows of bows.json, the arrows of arrows.json):
// each entry names its model's enumerator in "type", no enumerator twice, so scene content can
// pick a model by type. The caller reads the rest of an entry into its look.
#pragma once

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "content/JsonField.h"

namespace content {

// `enumeration` names the type in messages ("BowType"); `read(entry, look)` fills the look's
// other fields. A malformed entry throws ContentError.
template <typename Look, typename ReadRest>
std::vector<Look> ReadLookList(const JsonField& list, std::string_view enumeration, ReadRest read) {
  using Type = decltype(Look::type);
  std::vector<Look> looks;
  std::set<Type> listed;
  for (const JsonField& entry : list.Array(1)) {
    const JsonField type = entry.Field("type");
    Look look;
    look.type = type.Enum<Type>(enumeration);
    if (!listed.insert(look.type).second) type.Fail("a type not listed before");
    read(entry, look);
    looks.push_back(std::move(look));
  }
  return looks;
}

}  // namespace content
