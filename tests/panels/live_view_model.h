#pragma once

#include <memory>

#include "fake_login_items.h"
#include "held_fetch_runner.h"
#include "state/usage_view_model.h"
#include "virtual_main_queue.h"

namespace tallyfin {

// A real view model on virtual time whose fetches the test ends by hand.
struct LiveViewModel {
    VirtualMainQueue queue;
    HeldFetchRunner fetches;
    FakeLoginItems loginItems;
    std::shared_ptr<UsageViewModel> viewModel =
        UsageViewModel::create({queue, queue, fetches, loginItems});
};

}  // namespace tallyfin
