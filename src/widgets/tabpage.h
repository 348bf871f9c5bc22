#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>

namespace pabx {

// One page of the main window's page control. The page scrolls when the window is smaller than
// its controls, so that no page forces the window to a size the screen may not have. Controls are
// created with the names the rest of the program finds them by.
class TabPage : public QScrollArea {
    Q_OBJECT
public:
    explicit TabPage(QWidget* parent = nullptr);

    // The widget that holds the page's controls.
    QWidget* content() const { return m_content; }

    // A control of type W, named, with the given parent.
    template <class W>
    static W* named(const QString& name, QWidget* parent) {
        auto* w = new W(parent);
        w->setObjectName(name);
        return w;
    }
    // A drop-down list (no typing) with fixed items.
    static QComboBox* dropDownList(const QString& name, QWidget* parent, const QStringList& items = {});
    // A label that carries a caption from the language file.
    static QLabel* captionLabel(const QString& name, QWidget* parent);
    // The items "0" .. "9", which several lists of the pages hold by design.
    static QStringList digitItems();
    // The decimal numbers from .. to as items.
    static QStringList numberItems(int from, int to);
    // Design pixel widths scaled to the platform's font, so columns and lists fit their texts.
    static int scaled(int designPixels);

private:
    QWidget* m_content = nullptr;
};

}  // namespace pabx
