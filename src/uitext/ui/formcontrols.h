#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace pabx {

class StringGrid;

// The controls of a window found by their object names, looked up once. Asking for a name the
// window does not have is a fault of the program and raises an Error naming it.
class FormControls final {
public:
    explicit FormControls(QWidget& form);

    QWidget& form() const { return m_form; }
    QWidget* widget(const QString& name) const;
    StringGrid* grid(const QString& name) const;
    QComboBox* combo(const QString& name) const;

    // The caption of a label, button, check box, radio button or group box.
    void setCaption(const QString& name, const QString& text) const;
    QString caption(const QString& name) const;
    // Empties a list: its items and its text.
    void clearList(const QString& name) const;
    void addItems(const QString& name, const QStringList& items) const;
    void addItem(const QString& name, const QString& item) const;

private:
    QWidget& m_form;
    QHash<QString, QWidget*> m_byName;
};

}  // namespace pabx
