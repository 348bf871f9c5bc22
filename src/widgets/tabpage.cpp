#include "tabpage.h"

#include <QApplication>
#include <QFontMetrics>

namespace pabx {

TabPage::TabPage(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setWidget(m_content);
}

QComboBox* TabPage::dropDownList(const QString& name, QWidget* parent, const QStringList& items) {
    auto* box = named<QComboBox>(name, parent);
    box->setEditable(false);
    // A list is as wide as its longest item, so every choice reads whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumContentsLength(4);
    box->addItems(items);
    return box;
}

QLabel* TabPage::captionLabel(const QString& name, QWidget* parent) {
    auto* label = named<QLabel>(name, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QStringList TabPage::digitItems() {
    return numberItems(0, 9);
}

QStringList TabPage::numberItems(int from, int to) {
    QStringList items;
    for (int n = from; n <= to; ++n) items << QString::number(n);
    return items;
}

int TabPage::scaled(int designPixels) {
    // The pages were laid out for a font whose average character is 5 pixels wide.
    const int average = QFontMetrics(QApplication::font()).averageCharWidth();
    return average <= 5 ? designPixels : designPixels * average / 5;
}

}  // namespace pabx
