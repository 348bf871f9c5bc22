#pragma once

#include "detaillist.h"

namespace pabx {

// The extension list: every listed port with its extension number and station name.
class TfrmExtDetail final : public DetailList {
    Q_OBJECT
public:
    TfrmExtDetail(Source source, QWidget* parent)
        : DetailList(QStringLiteral("sgExtDetail"), {80, 90, 110}, {316, 446}, std::move(source), parent) {
        setObjectName(QStringLiteral("frmExtDetail"));
    }
};

}  // namespace pabx
