// Where the panel goes on sway, from the layout tree that sway gives after it centred a window
// on the pointer.
#include "menubar/sway_layout.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace tallyfin {
namespace {

// Trimmed from a sway 1.7 tree with waybar along the top: the scratchpad's output, the screen,
// its workspace below the bar, a tiled terminal and the floating panel.
constexpr char tree[] = R"({
  "id": 1, "type": "root", "rect": {"x": 0, "y": 0, "width": 1280, "height": 800},
  "nodes": [
    {"id": 2, "type": "output", "name": "__i3",
     "rect": {"x": 0, "y": 0, "width": 1280, "height": 800},
     "nodes": [{"id": 3, "type": "workspace", "name": "__i3_scratch",
                "rect": {"x": 0, "y": 0, "width": 1280, "height": 800}}]},
    {"id": 4, "type": "output", "name": "HEADLESS-1",
     "rect": {"x": 1280, "y": 0, "width": 1280, "height": 800},
     "nodes": [{"id": 5, "type": "workspace", "name": "1",
                "rect": {"x": 1280, "y": 30, "width": 1280, "height": 770},
                "nodes": [{"id": 6, "type": "con", "name": "foot", "pid": 40,
                           "rect": {"x": 1280, "y": 30, "width": 1280, "height": 770}}],
                "floating_nodes": [{"id": 7, "type": "floating_con", "name": "Codex Usage",
                                    "pid": 41, "window": 4194320,
                                    "rect": {"x": 2270, "y": 0, "width": 290, "height": 237}}]}]}
  ]
})";

// Parses the raw string on each call, so every test gets its own object. A parse failure would
// give an empty object, and the next test shows that an empty object matches nothing.
QJsonObject sampleTree() {
    return QJsonDocument::fromJson(tree).object();
}

TEST(SwayLayoutTest, FindsAWindowWithTheOutputAndWorkspaceAroundIt) {
    // The panel is matched among floating_nodes. The output reported is HEADLESS-1, not the
    // scratchpad's output at x 0, and the workspace is the one below the bar.
    const std::optional<SwayPlace> panel = findSwayPlace(sampleTree(), [](const QJsonObject& node) {
        return node.value("window").toInteger() == 4194320;
    });
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(*panel, (SwayPlace{7, QRect(2270, 0, 290, 237), QRect(1280, 0, 1280, 800),
                                 QRect(1280, 30, 1280, 770)}));
    // A tiled container under nodes is found as well, matched here by its pid.
    const std::optional<SwayPlace> terminal = findSwayPlace(
        sampleTree(), [](const QJsonObject& node) { return node.value("pid").toInt() == 40; });
    ASSERT_TRUE(terminal.has_value());
    EXPECT_EQ(terminal->container, 6);
}

TEST(SwayLayoutTest, FindsNothingForAnAbsentWindowOrAnEmptyTree) {
    const auto none = [](const QJsonObject&) { return false; };
    EXPECT_FALSE(findSwayPlace(sampleTree(), none).has_value());
    // Even a predicate that accepts every node finds nothing in an empty object.
    EXPECT_FALSE(findSwayPlace(QJsonObject(), [](const QJsonObject&) { return true; }));
}

TEST(SwayLayoutTest, OpensBesideTheBarWhereThePointerIs) {
    const QRect output(0, 0, 1280, 800);
    const QSize size(290, 237);
    struct Case {
        const char* name;
        QRect centredOnPointer;
        QRect workspace;
        QPoint expected;
    };
    // Worked x values: the window's centre x minus half of 290, kept 6 from the workspace edges.
    // (500 + 789) / 2 = 644 gives 499, while 990 would push the right edge past 1280 - 6 and
    // becomes 984. Against a top bar y is the workspace top 30 plus 6; against a bottom bar it is
    // 770 - 6 - 237 = 527.
    const Case cases[] = {
        // sway kept the window on the output, so the pointer at x 1203 shows as x 1135.
        {"tray at the right of a top bar", QRect(990, 0, 290, 237), QRect(0, 30, 1280, 770),
         QPoint(984, 36)},
        {"tray in the middle of a top bar", QRect(500, 0, 290, 237), QRect(0, 30, 1280, 770),
         QPoint(499, 36)},
        {"tray at the left of a bottom bar", QRect(0, 563, 290, 237), QRect(0, 0, 1280, 770),
         QPoint(6, 527)},
        {"no bar, pointer at the top", QRect(300, 0, 290, 237), QRect(0, 0, 1280, 800),
         QPoint(299, 6)},
        {"pointer in the middle of the screen", QRect(400, 300, 290, 237), QRect(0, 30, 1280, 770),
         QPoint(399, 423)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect geometry =
            swayPanelGeometry(SwayPlace{1, c.centredOnPointer, output, c.workspace}, size);
        EXPECT_EQ(geometry, QRect(c.expected, size));
        // Each result must also stay inside the workspace, so in these cases the panel stays off
        // the strip the bar takes from the output.
        EXPECT_TRUE(c.workspace.contains(geometry));
    }
}

TEST(SwayLayoutTest, AnOutputRightOfAnotherKeepsThePanelOnIt) {
    const QRect output(1280, 0, 1280, 800);
    // The workspace's right edge is 1280 + 1280 = 2560, so x is capped at 2560 - 6 - 290 = 2264
    // even though the window sway centred starts at 2270.
    const QRect geometry = swayPanelGeometry(
        SwayPlace{7, QRect(2270, 0, 290, 237), output, QRect(1280, 30, 1280, 770)},
        QSize(290, 237));
    EXPECT_EQ(geometry.topLeft(), QPoint(2264, 36));
}

}  // namespace
}  // namespace tallyfin
