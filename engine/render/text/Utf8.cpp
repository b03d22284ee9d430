#include "engine/render/text/Utf8.h"

namespace engine {

namespace {

struct LeadByte {
  int continuationBytes;
  char32_t payload;
  // Bounds of the first continuation byte; they exclude overlong forms, surrogates and values
  // past U+10FFFF without a separate check after decoding.
  unsigned char secondMin, secondMax;
};

bool ReadLead(unsigned char byte, LeadByte& lead) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    lead = {1, byte & 0x1Fu, 0x80, 0xBF};
    return true;
  }
  if (byte == 0xE0) {
    lead = {2, 0x0, 0xA0, 0xBF};
    return true;
  }
  if (byte == 0xED) {
    lead = {2, 0xD, 0x80, 0x9F};
    return true;
  }
  if (byte >= 0xE1 && byte <= 0xEF) {
    lead = {2, byte & 0x0Fu, 0x80, 0xBF};
    return true;
  }
  if (byte == 0xF0) {
    lead = {3, 0x0, 0x90, 0xBF};
    return true;
  }
  if (byte >= 0xF1 && byte <= 0xF3) {
    lead = {3, byte & 0x07u, 0x80, 0xBF};
    return true;
  }
  if (byte == 0xF4) {
    lead = {3, 0x4, 0x80, 0x8F};
    return true;
  }
  return false;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const auto first = static_cast<unsigned char>(text[offset++]);
  if (first < 0x80) return first;
  LeadByte lead;
  if (!ReadLead(first, lead)) return kReplacementCharacter;
  char32_t value = lead.payload;
  for (int i = 0; i < lead.continuationBytes; ++i) {
    if (offset >= text.size()) return kReplacementCharacter;
    const auto byte = static_cast<unsigned char>(text[offset]);
    const unsigned char min = i == 0 ? lead.secondMin : 0x80;
    const unsigned char max = i == 0 ? lead.secondMax : 0xBF;
    // The offending byte is not consumed: it may start the next sequence.
    if (byte < min || byte > max) return kReplacementCharacter;
    value = (value << 6) | (byte & 0x3Fu);
    ++offset;
  }
  return value;
}

}  // namespace engine
