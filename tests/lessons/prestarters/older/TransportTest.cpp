/*
 * Plays the vehicle-parking lesson by dragging vehicles from the row to streets, and checks
 * sounds, marks, positions and times against the game clock. A turn starts when the gate `AllLook`
 * opens; the tests then read the wanted vehicle from `checkName`, drop something and wait for the
 * verdict. Gate, wanted name and direction draw are static members of `pre23`, so the tests read
 * or set them without a lesson object, and their values outlive a scene. Once parked, a vehicle
 * hangs under its street instead of the row, and its path changes with it.
 */
#include "lessons/prestarters/older/pre23/pre23.h"

#include "engine/animation/Animator.h"
#include "support/Playtest.h"
#include "support/Stage.h"

#include <map>

namespace lessons::transport {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamespre_Pre23";
constexpr float kFrames = 0.1F;
// Runs parallel to `kStreets`: the same index gives a vehicle and its street, so Truck at 4
// belongs on MSThree. The order must also match the lesson's `_StartPos`, which is read with the
// same index.
const std::vector<std::string> kVehicles{"Bus", "Bike", "Motorbike", "Car", "Truck", "Plane"};
const std::vector<std::string> kStreets{"MSOne", "MSTwo", "MSFive", "MSFour", "MSThree", "Sky"};

// An unknown name gives 6, one past the last entry. The result is used as an index unchecked, so
// pass one of the six vehicles and not a decoy such as Boat.
int indexOf(std::string_view vehicle) {
    return static_cast<int>(std::ranges::find(kVehicles, vehicle) - kVehicles.begin());
}

std::string item(std::string_view name) {
    return concat("Row/", name);
}

std::string street(std::string_view vehicle) {
    return concat("Streets/", kStreets[indexOf(vehicle)]);
}

// Returns a copy, so a test can keep the name of this turn and compare it with a later call to
// notice that the next turn has begun.
std::string wanted() {
    return *pre23::checkName;
}

// Returns the seconds waited. Call it before reading the wanted name or dragging: a drag begun
// while the gate is closed does not count.
float awaitOpen(Playtest& child) {
    return child.until([] { return *pre23::AllLook; });
}

void start(Playtest& child) {
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
}

// Gives Bus, or Bike when Bus itself is asked about, so the result differs from the argument and
// has a street of its own.
std::string anotherVehicle(std::string_view vehicle) {
    return vehicle == kVehicles[0] ? kVehicles[1] : kVehicles[0];
}

TEST(pre23, EachVehicleParksOnItsStreetAndAllDriveAwayAtTheEnd) {
    Playtest child(kId);
    start(child);
    EXPECT_FALSE(child.sees("start"));
    EXPECT_FALSE(child.sees("Help"));
    for (int turn = 0; turn < 6; ++turn) {
        awaitOpen(child);
        const std::string vehicle = wanted();
        EXPECT_TRUE(child.sees(concat("Board/Words/", vehicle))) << "only its word is shown";
        EXPECT_TRUE(child.heard(vehicle));
        EXPECT_EQ(*pre23::CheckSCurrent, kStreets[indexOf(vehicle)]);
        child.drag(item(vehicle), street(vehicle));
        const float dropped = child.now();
        EXPECT_FALSE(*pre23::AllLook) << "the gate closes at the drop";
        EXPECT_TRUE(child.sees(concat(vehicle, "Ghost")));
        // The drop is judged on arrival, not on release, so the verdict comes a second after the
        // drag.
        EXPECT_NEAR(child.until("sound yes"), 1, kFrames) << "it drives to its line first";
        EXPECT_TRUE(child.node(street(vehicle)).findChild(vehicle)) << "parked on its street";
        EXPECT_FALSE(child.get<Drag::DragTransport>(concat(street(vehicle), "/", vehicle))._ilock);
        EXPECT_FALSE(child.sees(concat("Board/Words/", vehicle)));
        EXPECT_TRUE(child.sees("Mark/Right"));
        // The sixth turn has no successor, so waiting for another name would not end. For the
        // others the 3.5 s include the one second of driving to the line.
        if (turn < 5) {
            child.until([&] { return wanted() != vehicle; });
            EXPECT_NEAR(child.now() - dropped, 3.5, kFrames);
            EXPECT_FALSE(child.sees("Mark/Right"));
        }
    }
    const float last = child.now();
    // The drive: every vehicle shrinks, and goes its way.
    child.until("sound drive");
    // Counted from the last "yes": the 2.5 s that remain of a turn (3.5 less the 1 of driving),
    // then 5 s more before the drive.
    EXPECT_NEAR(child.now() - last, 2.5 + 5, kFrames);
    const float drive = child.now();
    EXPECT_FALSE(child.sees("Row"));
    Node& car = child.node("Streets/MSFour/Car");
    EXPECT_EQ(child.get<Animator>("Streets/MSFour/Car").state(), "curveFour");
    EXPECT_EQ(child.get<Animator>("Streets/MSThree/Truck").state(), "curveThree");
    EXPECT_EQ(child.node("Streets/MSFour/Car/Body").localScale().x, 1) << "as drawn, facing the way it goes";
    EXPECT_EQ(child.node("Streets/MSThree/Truck/Body").localScale().x, -1) << "turned round, facing the way it goes";
    Node& truck = child.node("Streets/MSThree/Truck");
    // Copies, because `car` and `truck` are references to nodes that keep moving; the loops below
    // are recognised by their distance from these starting points.
    const Vec3 carAt = car.localPosition();
    const Vec3 truckAt = truck.localPosition();
    // Just past the half second of shrinking, so the scale has reached its final 0.6 of the size
    // the vehicle began with.
    child.wait(0.55F);
    EXPECT_NEAR(car.localScale().x, 0.6F * child.get<Drag::DragTransport>("Streets/MSFour/Car").beginScale.x, 0.01F);
    // The car's first path takes 5 s, its first loop 4 s and each later one 5 s; it starts each loop far right.
    const float total = child.get<Drag::DragTransport>("Streets/MSFour/Car").TOTALLINE;
    child.until([&] { return car.localPosition().x > carAt.x + 300; });
    EXPECT_NEAR(child.now() - drive, 0.5 + 5, kFrames);
    // Lets the car leave the far right again. Without this pause the next wait would be met at
    // once by the same jump, at about 5.7 s instead of 9.5 s.
    child.wait(0.2F);
    child.until([&] { return car.localPosition().x > carAt.x + 300; });
    EXPECT_NEAR(child.now() - drive, 0.5 + 5 + 4, kFrames);
    // The replay button comes at 10 s and the report at 10.5 s, between the car's jumps at 9.5 s
    // and 14.5 s. The car is thus back under the mark by then, and the next wait needs no pause.
    child.until([&] { return child.canTap("replay"); });
    EXPECT_NEAR(child.now() - drive, 10, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    child.until([&] { return car.localPosition().x > carAt.x + 300; });
    EXPECT_NEAR(child.now() - drive, 0.5 + 5 + 4 + 5, kFrames);
    EXPECT_NEAR(total, 620, 1);
    // The truck loops from the far left of its street every 6 s.
    child.until([&] { return truck.localPosition().x < truckAt.x - 350; });
    // Measured from one jump to the next, so the length of the truck's first path does not matter.
    const float truckLoop = child.now();
    child.wait(0.2F);
    child.until([&] { return truck.localPosition().x < truckAt.x - 350; });
    EXPECT_NEAR(child.now() - truckLoop, 6, kFrames);

    child.tap("replay");
    // The first launch counts as one, so the second entry is the reload.
    child.until([&] { return child.countOf("scene Pre23") == 2; });
    child.until([&] { return child.sees("Row"); });
    awaitOpen(child);
    EXPECT_FALSE(child.sees("start")) << "a replay skips the start";
    EXPECT_TRUE(Intro::iReplay);
}

// The word grows while it is shown, so its box is compared with the board's once the scale has
// reached 1.5, where an overflow would show.
TEST(pre23, EachWordStaysOnTheBoardAtItsLargest) {
    Playtest child(kId);
    start(child);
    for (int turn = 0; turn < 6; ++turn) {
        awaitOpen(child);
        const std::string vehicle = wanted();
        const Node& word = child.node(concat("Board/Words/", vehicle));
        child.until([&] { return word.localScale().x >= 1.5F; });
        const auto [left, right, bottom, top] = screenBoxOf(word);
        const auto [boardLeft, boardRight, boardBottom, boardTop] = screenBoxOf(child.node("Board"));
        EXPECT_GT(left, boardLeft) << vehicle;
        EXPECT_LT(right, boardRight) << vehicle;
        EXPECT_GT(bottom, boardBottom) << vehicle;
        EXPECT_LT(top, boardTop) << vehicle;
        // The drop closes the gate, so the wait at the top of the loop lasts until the next turn
        // instead of finding this one still open.
        child.drag(item(vehicle), street(vehicle));
    }
}

TEST(pre23, AStraightStreetsVehicleCrossesThreeTimesMoreAndStaysAtTheFarEnd) {
    Playtest child(kId);
    start(child);
    for (int turn = 0; turn < 6; ++turn) {
        awaitOpen(child);
        const std::string vehicle = wanted();
        child.drag(item(vehicle), street(vehicle));
        child.until("sound yes");
    }
    child.until("sound drive");
    const float drive = child.now();
    const auto& plane = child.get<Drag::DragTransport>("Streets/Sky/Plane");
    Node& node = child.node("Streets/Sky/Plane");
    const float from = node.localPosition().x;
    // Signed by the direction: the street's middle is 0, a crossing starts at `-far` and ends at
    // `far`.
    const float far = plane.TOTALLINE * static_cast<float>(plane.dir);
    EXPECT_EQ(plane.dir, 1);
    // It shrinks for 0.5 s, drives its length in 4 s, then crosses the whole street three times, 4 s each.
    child.until([&] { return node.localPosition().x < from; });
    EXPECT_NEAR(child.now() - drive, 0.5 + 4, kFrames) << "it jumps back as its first drive ends";
    EXPECT_NEAR(node.localPosition().x, -far, 30);
    for (const float midway : {2.0F, 6.0F, 10.0F}) {
        // Reckoned from the start of the drive, so small delays do not add up. The crossings begin
        // at 4.5, 8.5 and 12.5 s, and their middles fall at 6.5, 10.5 and 14.5 s.
        child.wait(0.5F + 4 + midway - (child.now() - drive));
        EXPECT_NEAR(node.localPosition().x, 0, 10) << "half way across, " << midway << " s after the jump";
    }
    // At 21.5 s, five seconds after the third crossing ended at 16.5 s, so a fourth one would have
    // moved the plane away.
    child.wait(0.5F + 4 * 4 + 5 - (child.now() - drive));
    EXPECT_NEAR(node.localPosition().x, far, 1) << "it stays at the far end";
}

// A greater `speed` means a slower vehicle: the plane's 4 agrees with its crossings of four
// seconds, and the bike has the greatest number.
TEST(pre23, TheTruckLoopsEverySixSecondsAndTheBikeIsTheSlowest) {
    Playtest child(kId);
    const auto& truck = child.get<Drag::DragTransport>(item("Truck"));
    const auto& bike = child.get<Drag::DragTransport>(item("Bike"));
    const auto& plane = child.get<Drag::DragTransport>(item("Plane"));
    EXPECT_EQ(truck.speed, 11);
    EXPECT_EQ(bike.speed, 28);
    EXPECT_EQ(plane.speed, 4);
    for (const std::string& vehicle : kVehicles) {
        EXPECT_LE(child.get<Drag::DragTransport>(item(vehicle)).speed, bike.speed);
        EXPECT_GE(child.get<Drag::DragTransport>(item(vehicle)).speed, plane.speed);
    }
    EXPECT_FALSE(plane.transportation) << "the plane has no looks";
    EXPECT_TRUE(truck.transportation);
}

TEST(pre23, WrongDropsAreMissesAndTheArrowComesAtTheSecond) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    const std::string vehicle = wanted();
    const std::string other = anotherVehicle(vehicle);
    const Vec3 home = child.node(item(other)).localPosition();

    // Another vehicle on the wanted street drives home, and is a miss when it arrives.
    child.drag(item(other), street(vehicle));
    EXPECT_NEAR(child.until("sound no"), 1, kFrames);
    EXPECT_EQ(child.node(item(other)).localPosition(), home);
    EXPECT_TRUE(child.sees("Mark/Wrong"));
    EXPECT_NEAR(awaitOpen(child), 1, kFrames);
    EXPECT_FALSE(child.sees("Arrow")) << "not after the first miss";

    // A thing that is no vehicle is never taken by a street, and is a miss at once.
    child.drag(item("Boat"), street(vehicle));
    EXPECT_NEAR(child.until("sound no"), 0, kFrames);
    EXPECT_FALSE(child.get<Drag::DragTransport>(item(vehicle)).checkDrag);
    // Since the gate stays open here, waiting for it would return before the mark has ended; the
    // arrow is awaited instead.
    EXPECT_TRUE(*pre23::AllLook) << "a decoy never closes the gate";
    child.until([&] { return child.sees("Arrow"); });
    EXPECT_NEAR(child.now() - child.timeOf("sound no"), 1, kFrames) << "from the second miss, as its mark ends";
    // The arrow stands 80 units left of the place where the wanted vehicle started in the row.
    EXPECT_EQ(child.node("Arrow").localPosition(),
              child.get<pre23>("Lesson")._StartPos[indexOf(vehicle)] + Vec3(-80, 0, 0));

    // The wanted vehicle on another street is a miss too, and the arrow goes as it is picked up.
    child.drag(item(vehicle), street(other));
    EXPECT_FALSE(child.sees("Arrow"));
    EXPECT_NEAR(child.until("sound no"), 1, kFrames);
    // The vehicle must be home and the gate open again, or the right drop that follows would be
    // ignored.
    awaitOpen(child);
    child.drag(item(vehicle), street(vehicle));
    EXPECT_NEAR(child.until("sound yes"), 1, kFrames) << "misses are unlimited";
    // The other vehicle, the decoy and the wrong street.
    EXPECT_EQ(child.countOf("sound no"), 3);
}

// Whether a drag counts is settled when it is picked up, not when it is let go: here the release
// comes with the gate open and on the right street, and still has no effect.
TEST(pre23, ADragBegunWhileTheGateWasClosedIsIgnored) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    const std::string vehicle = wanted();
    const std::string other = anotherVehicle(vehicle);
    child.drag(item(other), street(vehicle));
    // While that one drives home, the wanted one is picked up; it is let go on its street once the gate is open.
    child.press(item(vehicle));
    child.moveTo(street(vehicle));
    EXPECT_TRUE(child.sees(concat(vehicle, "Ghost"))) << "a refused drag still shows its place";
    awaitOpen(child);
    child.release();
    // Longer than the one second a vehicle drives before its verdict, so a wrongly accepted drop
    // would be heard by now.
    child.wait(2);
    EXPECT_EQ(child.countOf("sound yes"), 0);
    EXPECT_EQ(child.countOf("sound no"), 1) << "only the first drag counted";
    EXPECT_TRUE(*pre23::AllLook);
}

// Sets the draw by hand and calls `takeDirection` directly, with no turn played. One vehicle
// serves for all six streets, as the way is looked up by street name.
TEST(pre23, OnlyTheThreeGroundStreetsTakeTheirWayFromTheDraw) {
    Playtest child(kId);
    auto& bus = child.get<Drag::DragTransport>(item("Bus"));
    // The way on each street, with the draw 0 and with the draw 1.
    const std::map<std::string, std::pair<int, int>> ways{{"Sky", {1, 1}},    {"MSFour", {1, 1}}, {"MSThree", {-1, -1}},
                                                          {"MSTwo", {1, -1}}, {"MSOne", {-1, 1}}, {"MSFive", {-1, 1}}};
    for (const auto& [name, way] : ways) {
        pre23::randomDir = 0;
        bus.takeDirection(name);
        EXPECT_EQ(bus.dir, way.first) << name;
        pre23::randomDir = 1;
        bus.takeDirection(name);
        EXPECT_EQ(bus.dir, way.second) << name;
    }
}

TEST(pre23, AParkedVehiclePickedUpAgainKeepsItsOwnStreet) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    const std::string parked = wanted();
    child.drag(item(parked), street(parked));
    // Once the name has changed, the wanted street is another than the one this vehicle is parked
    // on, which the drop below relies on.
    child.until([&] { return wanted() != parked; });
    awaitOpen(child);
    const std::string path = concat(street(parked), "/", parked);
    const auto& vehicle = child.get<Drag::DragTransport>(path);
    const int dir = vehicle.dir;
    // It cannot leave its street; let go on the street wanted now, it must not take that street's way.
    child.press(path);
    child.moveTo(street(wanted()));
    child.release();
    EXPECT_EQ(vehicle.Line, kStreets[indexOf(parked)]);
    EXPECT_EQ(vehicle.dir, dir);
}

// Leaves in the middle of a drag, with the gate open and `isDropNone` false. Both are static and
// would carry over into the next launch unless the lesson sets them anew.
TEST(pre23, ALessonLeftWithItsGateOpenStartsTheNextClosed) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    child.press(item("Boat"));
    child.moveTo(street(wanted()));
    EXPECT_FALSE(*pre23::isDropNone);
    child.launch(kId);
    EXPECT_FALSE(*pre23::AllLook);
    EXPECT_TRUE(*pre23::isDropNone);
    EXPECT_TRUE(child.canTap("start"));
}

} // namespace
} // namespace lessons::transport
