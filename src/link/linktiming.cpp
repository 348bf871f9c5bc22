/*
 * Keeps one LinkTiming, built at the first call and shared by every caller.
 */
#include "linktiming.h"

namespace pabx {

LinkTiming& LinkTiming::current() {
    static LinkTiming timing;
    return timing;
}

}  // namespace pabx
