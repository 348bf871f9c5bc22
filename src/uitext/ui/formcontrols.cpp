/*
 * Finds a window's child widgets by object name and works on them by kind: captions on labels,
 * buttons and group boxes, items on combo boxes, and grids. The name table is built once, in the
 * constructor, so a widget created afterwards is not found. Every accessor goes through widget(),
 * which throws an Error on an unknown name; the typed accessors throw again when the control is of
 * another kind.
 */
#include "formcontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "core/error.h"
#include "widgets/stringgrid.h"

namespace pabx {

// findChildren searches the whole tree below the form. Unnamed widgets are skipped, and when two
// share a name the one listed first keeps it.
FormControls::FormControls(QWidget& form) : m_form(form) {
    const QList<QWidget*> all = form.findChildren<QWidget*>();
    m_byName.reserve(all.size());
    for (QWidget* w : all)
        if (!w->objectName().isEmpty() && !m_byName.contains(w->objectName()))
            m_byName.insert(w->objectName(), w);
}

QWidget* FormControls::widget(const QString& name) const {
    QWidget* w = m_byName.value(name);
    if (!w) throw Error(QStringLiteral("The main window has no control named %1.").arg(name));
    return w;
}

StringGrid* FormControls::grid(const QString& name) const {
    auto* g = qobject_cast<StringGrid*>(widget(name));
    if (!g) throw Error(QStringLiteral("The control %1 is not a grid.").arg(name));
    return g;
}

QComboBox* FormControls::combo(const QString& name) const {
    auto* c = qobject_cast<QComboBox*>(widget(name));
    if (!c) throw Error(QStringLiteral("The control %1 is not a list.").arg(name));
    return c;
}

// QCheckBox and QRadioButton derive from QAbstractButton, so both take the button branch.
void FormControls::setCaption(const QString& name, const QString& text) const {
    QWidget* w = widget(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(text);
    else
        throw Error(QStringLiteral("The control %1 has no caption.").arg(name));
}

QString FormControls::caption(const QString& name) const {
    QWidget* w = widget(name);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    throw Error(QStringLiteral("The control %1 has no caption.").arg(name));
}

void FormControls::clearList(const QString& name) const {
    QComboBox* c = combo(name);
    c->clear();
    // For an editable list the typed text is cleared as well, so nothing remains visible.
    if (c->isEditable()) c->clearEditText();
}

void FormControls::addItems(const QString& name, const QStringList& items) const {
    // An empty list never calls combo(), so no lookup happens and an unknown name does not throw
    // here.
    if (!items.isEmpty()) combo(name)->addItems(items);
}

void FormControls::addItem(const QString& name, const QString& item) const {
    combo(name)->addItem(item);
}

}  // namespace pabx
