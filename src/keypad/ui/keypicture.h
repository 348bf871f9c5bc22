#pragma once

#include <QLabel>

namespace pabx {

// A key's picture on the pad: a label that says when it is clicked.
class KeyPicture final : public QLabel {
    Q_OBJECT
public:
    explicit KeyPicture(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace pabx
