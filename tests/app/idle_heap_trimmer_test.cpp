/*
 * Tests IdleHeapTrimmer, an application event filter that notices top-level windows hiding. It
 * then runs its trim callback on a later turn of the given queue, once for each batch of hides.
 * Here the callback only counts.
 */
#include "app/idle_heap_trimmer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

class IdleHeapTrimmerTest : public testing::Test {
protected:
    // The filter is installed on the application object so that it sees the hide events of every
    // widget.
    IdleHeapTrimmerTest() { QCoreApplication::instance()->installEventFilter(&trimmer_); }

    VirtualMainQueue queue_;
    int trims_ = 0;
    IdleHeapTrimmer trimmer_{queue_, [this] { ++trims_; }};
};

TEST_F(IdleHeapTrimmerTest, TrimsOnceAtTheTurnAfterTopLevelWindowsHide) {
    QWidget first;
    QWidget second;
    auto* child = new QWidget(&first);
    first.show();
    second.show();
    queue_.runUntilIdle();

    child->hide();
    queue_.runUntilIdle();
    EXPECT_EQ(trims_, 0) << "a child widget is not a window";

    first.hide();
    second.hide();
    // The trim is posted, not run inside hide().
    EXPECT_EQ(trims_, 0) << "the hiding code's own releases come first";
    queue_.runUntilIdle();
    EXPECT_EQ(trims_, 1);

    first.show();
    first.hide();
    queue_.runUntilIdle();
    EXPECT_EQ(trims_, 2);
}

TEST_F(IdleHeapTrimmerTest, ATrimmerGoneBeforeItsTurnTrimsNothing) {
    int trims = 0;
    auto trimmer = std::make_unique<IdleHeapTrimmer>(queue_, [&trims] { ++trims; });
    QCoreApplication::instance()->installEventFilter(trimmer.get());
    QWidget window;
    window.show();
    queue_.runUntilIdle();

    window.hide();
    // The trimmer is destroyed while its turn is still queued; that turn must then do nothing.
    trimmer.reset();
    queue_.runUntilIdle();

    EXPECT_EQ(trims, 0);
}

}  // namespace
}  // namespace tallyfin
