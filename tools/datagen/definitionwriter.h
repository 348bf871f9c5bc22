#pragma once

#include <QByteArray>
#include <QList>

namespace pabx::datagen {

struct ModelSpec;
struct MemoryMap;

// The model definition file of a model, laid out by its memory map (UTF-8 INI text).
QByteArray DefinitionText(const ModelSpec& model, const MemoryMap& map);

// define/README.md: the memory map of every shipped model, zone by zone, and the meaning of the
// shared Zone100 and Zone200 rows.
QByteArray MapDocument(const QList<ModelSpec>& models);

}  // namespace pabx::datagen
