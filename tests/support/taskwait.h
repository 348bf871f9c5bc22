#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QTest>
#include <memory>

namespace pabx::test {

// Runs the event loop until a coroutine task has ended or timeoutMs have passed; whether it ended.
// The flag outlives the wait, so a task that ends after a time-out touches nothing of the caller's.
template <typename Task>
bool FinishTask(Task task, int timeoutMs = 30000) {
    auto done = std::make_shared<bool>(false);
    QCoro::connect(std::move(task), qApp, [done] { *done = true; });
    return QTest::qWaitFor([&done] { return *done; }, timeoutMs);
}

}  // namespace pabx::test
