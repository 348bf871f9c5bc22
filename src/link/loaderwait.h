#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <functional>

namespace pabx {

class Link;

// Whether a chunk from the boot loader holds the text: the chunk is read up to its first zero byte,
// and the text must lie whole inside it.
bool LoaderTextIn(const QByteArray& chunk, const char* text);

// A wait of the boot loader's dialogue: resumes true as soon as done() holds (at once when it holds
// already), false when limit + 1 of the link's ticks pass without it or the user aborts. done() is
// asked again after every chunk; when restart() is given and holds after a chunk, the count begins
// anew.
QCoro::Task<bool> WaitForLoader(Link& link, std::function<bool()> done, int limit,
                                std::function<bool()> restart = {});

}  // namespace pabx
