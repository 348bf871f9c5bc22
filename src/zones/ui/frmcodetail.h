#pragma once

#include "detaillist.h"

namespace pabx {

// The CO line list: every CO line with its name.
class TfrmCODetail final : public DetailList {
    Q_OBJECT
public:
    TfrmCODetail(Source source, QWidget* parent)
        : DetailList(QStringLiteral("sgCODetail"), {80, 116}, {231, 447}, std::move(source), parent) {
        setObjectName(QStringLiteral("frmCODetail"));
    }
};

}  // namespace pabx
