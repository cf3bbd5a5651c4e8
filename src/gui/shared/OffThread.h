#pragma once

#include <functional>

namespace drova {

// Runs `work` on a thread of its own and waits for it while the events of the
// window go on, so that it is drawn and answers. `work` must not throw, nor
// touch a widget.
void runOffThread(const std::function<void()>& work, const std::function<void()>& tick = {});

} // namespace drova
