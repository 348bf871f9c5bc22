#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include "core/model.h"
#include "core/modeldefinition.h"

namespace pabx::test {

// A model whose zones are laid one after the other from first, one block each, with the lengths
// given; every other zone has no blocks.
Model ZoneFixtureModel(const QList<QPair<int Model::*, int>>& zones, int first = 2000);
// The address the fixture gave a zone.
int FixtureZone(const Model& model, int Model::*member);
// A definition with the text given, written into dir.
ModelDefinition FixtureDefinition(const QTemporaryDir& dir, const QByteArray& text);

}  // namespace pabx::test
