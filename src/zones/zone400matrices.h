#pragma once

#include "bytematrix.h"

namespace pabx {

struct Model;
class ModelDefinition;

// The four matrices of the Zone400 pages: Zone400 and Zone401 hold a port in each cell, Zone402 and
// Zone405 the index of an item of their combo box. Shapes are the definition's ItemRowCount and
// ItemColCount. Every cell of a matrix, shown or edited, is the same byte: the row length is the
// matrix's column count, also for Zone405, whose editors would otherwise step by Curr_CO and reach
// past the matrix when the two differ.
struct Zone400Matrices {
    ByteMatrix z400, z401, z402, z405;
};

Zone400Matrices Zone400MatricesOf(const Model& model, const ModelDefinition& definition);

// A matrix of rows x columns from the first byte of the zone whose first block the member names.
ByteMatrix ZoneMatrix(const Model& model, int Model::*blockMember, int rows, int columns);

}  // namespace pabx
