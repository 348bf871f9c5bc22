#pragma once

#include <cstddef>
#include <cstdint>

namespace pabx {
class DataImage;
struct Model;
}  // namespace pabx

namespace pabx::test {

// What the zone pages make of a model in force and an image, at the logic level: the blocks and
// spans of the model, the System, Zone300, Zone400, station, CO line, ISDN, code and speed-dial
// layouts, each place they give read as the pages read it, over the rows and columns the pages
// walk. Aborts when a model that was put in force has a block or a place outside the data image.
void FuzzModelPages(const Model& model, const DataImage& image, int modelCode);

}  // namespace pabx::test
