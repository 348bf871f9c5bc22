#pragma once

#include <QObject>

namespace pabx {

// Holds a flag set for as long as it lives, however the scope ends (a coroutine's scope included).
class ScopedFlag final {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
};

// Deletes from the event loop: a coroutine that showed the object resumes from the object's own
// signal, so it must outlive that signal's emission.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

}  // namespace pabx
