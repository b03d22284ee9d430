// The four dedicated characters' looks, each with a silhouette of its own: YoGirl (twin buns and
// a flared skirt), Rabbit (long ears, a fur suit, a round tail), Deamon (horns, wings, a tail and
// ember eyes) and Premium (a plumed knight with pauldrons and a cape).
#pragma once

#include "core/CharacterType.h"

namespace content::clash {

struct ModelBones;

// Dresses the model as `type`, one of YoGirl, Rabbit, Deamon and Premium.
void DressDedicatedModel(const ModelBones& bones, CharacterType type);

}  // namespace content::clash
