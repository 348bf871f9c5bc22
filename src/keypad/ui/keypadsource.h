#pragma once

#include <QString>
#include <cstdint>

#include "core/dataimage.h"
#include "core/model.h"

namespace pabx {

// What the key pad page reads from the program, and the one way its edits reach the data: the
// program's data document, which marks the data modified when a byte changes. A key edit marks them
// modified itself too, since a click that stores the bytes the key already had still counts as one.
class KeyPadSource {
public:
    virtual ~KeyPadSource() = default;
    virtual const Model& model() const = 0;
    virtual const DataImage& image() const = 0;
    virtual uint8_t modelCode() const = 0;
    virtual QString noneText() const = 0;      // CBZero, item 0 of the station, CO and speed-dial lists
    virtual QString groupCaption() const = 0;  // KeyGroupCaption, before the group numbers
    virtual void writeKeyByte(int offset, uint8_t value) = 0;
    virtual void markModified() = 0;
};

}  // namespace pabx
