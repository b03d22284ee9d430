// The shared base model's look: a figure in jeans and a patterned shirt, and the five looks of
// the base character types (Defalut, Default_2 ... Defalut_5), each a hair shape and a shirt
// texture, listed in the variation handler.
#pragma once

class CharacterVariationHandler;

namespace content::clash {

struct ModelBones;

// Dresses the model and fills the handler's material and variation list; every hair starts hidden.
void DressBaseModel(const ModelBones& bones, CharacterVariationHandler& handler);

}  // namespace content::clash
