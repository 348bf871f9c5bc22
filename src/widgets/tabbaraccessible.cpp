/*
 * Gives Qt's accessibility framework an interface for every QTabBar that lists each tab as a
 * child, ahead of the bar's own child widgets. Tab interfaces are made on first request,
 * registered with QAccessible and cached by index, so repeated queries return the same one; the
 * bar's interface deletes them when it is destroyed. A tab reads its state, geometry and text from
 * the bar each time it is asked, and its press action makes it the bar's current tab.
 * InstallTabBarAccessibility registers the factory only once.
 */
#include "tabbaraccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace pabx {

namespace {

// One tab of a tab bar: it has no object of its own, so it lives in its bar's interface and is
// known by its index.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    // The QPointer becomes null once the bar is destroyed, and removing tabs can leave the index
    // past the end; either makes the tab invalid.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        // With no object of its own, the tab takes its window from the bar's interface.
        const QAccessibleInterface* bar = parent();
        return bar ? bar->window() : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            // An invalid tab reports only that state, as the bar may be gone.
            s.invalid = true;
            return s;
        }
        const bool current = m_index == m_bar->currentIndex();
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        s.disabled = !m_bar->isEnabled() || !m_bar->isTabEnabled(m_index);
        s.selectable = true;
        s.selected = current;
        s.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        // Focus sits on the current tab while the bar itself has focus.
        s.focused = current && m_bar->hasFocus();
        return s;
    }

    QRect rect() const override {
        // A hidden or invalid tab has an empty rectangle; any other tab's rectangle is mapped to
        // screen coordinates.
        if (!isValid() || !m_bar->isTabVisible(m_index)) return {};
        const QRect tab = m_bar->tabRect(m_index);
        return QRect(m_bar->mapToGlobal(tab.topLeft()), tab.size());
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name: {
                QString name = m_bar->accessibleTabName(m_index);
                if (name.isEmpty()) name = m_bar->tabText(m_index);
                // A mnemonic's marker is not part of the name ("&&" is a literal "&").
                name.replace(QLatin1String("&&"), QLatin1String("\x01"));
                name.remove(QLatin1Char('&'));
                name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
                return name;
            }
            case QAccessible::Description:
                return m_bar->tabToolTip(m_index);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action interface is the only extra interface offered.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A press on a disabled tab is ignored.
        if (name == pressAction() && isValid() && !state().disabled) m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tab bar: its tabs first, then its own child widgets (the scroll buttons).
class TabBarAccessible final : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override {
        // Tab interfaces were registered when child() made them, so they are deleted here through
        // their ids.
        for (const QAccessible::Id id : std::as_const(m_tabs)) QAccessible::deleteAccessibleInterface(id);
    }

    // Tabs take indexes 0 to count - 1, and the bar's child widgets follow, shifted by the tab
    // count.
    int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index >= bar()->count()) return QAccessibleWidget::child(index - bar()->count());
        // An index already asked for gets its cached interface back, so clients see one object per
        // tab position.
        if (const auto known = m_tabs.constFind(index); known != m_tabs.cend())
            return QAccessible::accessibleInterface(*known);
        auto* tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < bar()->count() ? it.key() : -1;
        }
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : bar()->count() + widget;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Tests each child's screen rectangle in order, tabs first, which creates interfaces for
        // tabs not yet asked for.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        // The current tab has focus only while the bar has it; with no tabs, the current index is
        // -1 and no child is returned.
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    // Filled by the const child(), hence mutable.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* tabBarFactory(const QString& className, QObject* object) {
    // Answers only for QTabBar widgets and returns null for any other class.
    if (className == QLatin1String("QTabBar") && object && object->isWidgetType())
        return new TabBarAccessible(static_cast<QTabBar*>(object));
    return nullptr;
}

}  // namespace

void InstallTabBarAccessibility() {
    // The static's initializer runs once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&tabBarFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace pabx
