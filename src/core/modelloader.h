#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "model.h"

namespace pabx {

class ModelDefinition;

// A model loaded from its definition file, or why the file cannot be used. A definition is checked as
// a whole: any value that is not a number where one is needed, a count beyond its table, or a block or
// offset that leaves the data image refuses the whole file, so the caller keeps the model in force.
struct ModelLoad {
    std::optional<Model> model;
    QString error;  // names the file, the section and the key
    explicit operator bool() const { return model.has_value(); }
};

// Models whose force account codes travel in a table of their own instead of Zone403 blocks: model 3
// with the family letter "F" in image byte 2, and model 17.
bool IsFacModel(uint8_t modelCode, uint8_t imageByte2);

// Fills model.BlockTable entries 0 .. TotalBlock - 1 from [ZoneCMDMapping] ("length,address").
// Returns the reason the definition cannot be used, or an empty text.
QString LoadBlockMap(const ModelDefinition& definition, Model& model);

// Fills everything else: telephone types, limits, offsets, speed-dial blocks, zone blocks, the force
// account code blocks (only for a FAC model, which is why the model number and image byte 2 are
// needed) and the speed-dial size tables. Returns the reason the definition cannot be used, or an
// empty text.
QString LoadModelDefinition(const ModelDefinition& definition, uint8_t modelCode, uint8_t imageByte2,
                            Model& model);

// Reads the definition fileName of the "define" folder into a fresh model with both loaders and keeps
// the parsed file with it. Entries beyond the new model's counts are empty, never left over from the
// model loaded before.
ModelLoad LoadModel(const QString& fileName, uint8_t modelCode, uint8_t imageByte2);

}  // namespace pabx
