// The body's integration, the experiments' force laws and the contact rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "physics/angles.h"
#include "physics/contact_geometry.h"
#include "physics/slope_frame.h"
#include "world.h"

namespace {

constexpr int kGroundY = floorY - 25;  // resting centre of the default body

bool Finite() {
    return std::isfinite(body.x) && std::isfinite(body.y) && std::isfinite(body.vx) && std::isfinite(body.vy) &&
           std::isfinite(body.sumX) && std::isfinite(body.sumY);
}

TEST(Integrate, StepsWithTheNewVelocity) {
    ResetWorld(EXPERIMENT_NO_GRAVITY);
    Place(300, 200, 10, -4);
    body.Integrate();
    body.Integrate();
    EXPECT_DOUBLE_EQ(body.x, 306);
    EXPECT_DOUBLE_EQ(body.y, 197.6);
    EXPECT_DOUBLE_EQ(body.vx, 10);

    // Mass 8 under (0, 200): 0.3 * 200 / 8 = 7.5 per step, and the step already moves by it.
    Place(300, 100);
    body.sumX = 0;
    body.sumY = 200;
    body.Integrate();
    EXPECT_DOUBLE_EQ(body.vy, 7.5);
    EXPECT_DOUBLE_EQ(body.y, 102.25);
    EXPECT_DOUBLE_EQ(body.ay, 7.5);
    body.Integrate();
    EXPECT_DOUBLE_EQ(body.vy, 15);
    EXPECT_DOUBLE_EQ(body.y, 106.75);
}

TEST(HitTest, BoxAroundTheTruncatedCentreWithStrictEdges) {
    ResetWorld(EXPERIMENT_GROUND);
    Place(200.7, 300.9);
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{249, 300, true}, {250, 300, false}, {151, 300, true}, {150, 300, false},
                 {200, 324, true}, {200, 325, false}, {200, 276, true}, {200, 275, false}};
    for (const Case& c : cases) EXPECT_EQ(body.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(SelectExperiment, ClampsTheIndexAndTakesItsRow) {
    struct Case {
        int asked, index, mode;
    } cases[] = {{-1, 0, GRAVITY_NONE}, {0, 0, GRAVITY_NONE}, {1, 1, GRAVITY_RADIAL}, {2, 2, GRAVITY_HOMOGENEOUS},
                 {8, 8, GRAVITY_HOMOGENEOUS}, {9, 8, GRAVITY_HOMOGENEOUS}, {1000, 8, GRAVITY_HOMOGENEOUS}};
    for (const Case& c : cases) {
        ResetWorld(EXPERIMENT_GROUND);
        StepTime();
        SelectExperiment(c.asked);
        EXPECT_EQ(experimentIndex, c.index) << c.asked;
        EXPECT_EQ(CurrentExperiment().id, c.index) << c.asked;
        EXPECT_EQ(CurrentExperiment().gravity, c.mode) << c.asked;
        EXPECT_EQ(paused, 0);
        EXPECT_EQ(stepRequested, 0);
    }
    EXPECT_STREQ(ExperimentRow(EXPERIMENT_PENDULUM).title, "9.experiment: Závesné kyvadlo");
}

// The title line names the experiment as the chooser does, after its number.
TEST(ExperimentTable, EachTitleIsTheNumberAndTheChooserName) {
    for (int id = 0; id < EXPERIMENT_COUNT; ++id) {
        const Experiment& row = ExperimentRow(id);
        EXPECT_EQ(std::string(row.title), std::to_string(id + 1) + ".experiment: " + row.name) << id;
    }
}

TEST(SelectExperiment, KeepsTheTiltOnlyOnTheInclines) {
    for (int index = 0; index < EXPERIMENT_COUNT; ++index) {
        ResetWorld(EXPERIMENT_GROUND);
        Place(123, 234, 5, 6);
        body.angle = 0.5;
        SelectExperiment(index);
        const bool incline = index == EXPERIMENT_INCLINE || index == EXPERIMENT_INCLINE_CART;
        EXPECT_DOUBLE_EQ(body.angle, incline ? 0.5 : 0.0) << index;
        EXPECT_DOUBLE_EQ(body.x, 123);
        EXPECT_DOUBLE_EQ(body.vy, 6);
    }
}

// Dropped from rest at y 100: 7.5 faster each tick until it passes the ground at 135; back
// up at 40 % of each impact. The tick after a bounce starts on the ground, where the
// reaction cancels gravity, so each rise begins at the full rebound speed. Impacts 135,
// 58.5, 29.1, 18.36 and 7.656; the last rebound, 3.06, is under 5 and ends the bouncing.
TEST(Ground, BouncesWithFortyPercentAndComesToRest) {
    ResetWorld(EXPERIMENT_GROUND);
    Place(300, 100);
    body.ComputeForces();
    std::vector<double> impacts, rebounds;
    for (int i = 0; i < 400; ++i) {
        body.Integrate();
        double impact = body.vy;
        bool below = body.y > kGroundY;
        body.Constrain();
        if (below) {
            impacts.push_back(impact);
            rebounds.push_back(body.vy);
        }
        body.ComputeForces();
    }
    const std::vector<double> expectedImpacts = {135, 58.5, 29.1, 18.36, 7.656};
    const std::vector<double> expectedRebounds = {-54, -23.4, -11.64, -7.344, 0};
    ASSERT_EQ(impacts.size(), expectedImpacts.size());
    for (size_t i = 0; i < impacts.size(); ++i) {
        EXPECT_NEAR(impacts[i], expectedImpacts[i], 1e-9) << i;
        EXPECT_NEAR(rebounds[i], expectedRebounds[i], 1e-9) << i;
    }
    EXPECT_EQ(body.y, kGroundY);
    EXPECT_EQ(body.vy, 0);
    ASSERT_TRUE(body.forceOn[FORCE_SUPPORT]);
    EXPECT_EQ(body.forces[FORCE_SUPPORT].fy, -200);
    EXPECT_EQ(body.sumY, 0);
}

TEST(Ground, BounceFollowsTheBounceSetting) {
    ResetWorld(EXPERIMENT_GROUND);
    body.bounce = 0.9;
    Place(300, kGroundY + 2, 0, 40);
    body.Constrain();
    EXPECT_EQ(body.y, kGroundY);
    EXPECT_DOUBLE_EQ(body.vy, -36);
}

TEST(Ground, FrictionActsOnlyWhileFasterThanTwo) {
    struct Case {
        ExperimentId experiment;
        double x, vx;
        bool on;
        double fx;
    } cases[] = {
        {EXPERIMENT_GROUND, 300, 2, false, 0},         {EXPERIMENT_GROUND, 300, -2, false, 0},
        {EXPERIMENT_GROUND, 300, 2.5, true, -160},     {EXPERIMENT_GROUND, 300, -3, true, 160},
        {EXPERIMENT_CART, 300, 10, false, 0},          {EXPERIMENT_INCLINE_CART, 100, 10, false, 0},
        {EXPERIMENT_INCLINE, 100, 10, true, -160},     {EXPERIMENT_LIQUID, 100, -10, true, 160},
    };
    for (const Case& c : cases) {
        ResetWorld(c.experiment);
        Place(c.x, kGroundY, c.vx, 0);
        body.ComputeForces();
        EXPECT_EQ(body.forceOn[FORCE_FRICTION], c.on) << c.experiment << " " << c.vx;
        if (c.on) {
            EXPECT_DOUBLE_EQ(body.forces[FORCE_FRICTION].fx, c.fx) << c.experiment << " " << c.vx;
        }
        EXPECT_TRUE(body.forceOn[FORCE_SUPPORT]);
        EXPECT_EQ(body.forces[FORCE_SUPPORT].fy, -200);
    }
}

TEST(Constrain, ScreenEdgesAndSlowSliding) {
    struct Case {
        ExperimentId experiment;
        double x, y, vx, vy;
        double ex, ey, evx, evy;
    } cases[] = {
        {EXPERIMENT_NO_GRAVITY, 40, 300, -10, 3, 50, 300, 0, 3},                // left edge stops it
        {EXPERIMENT_NO_GRAVITY, 770, 300, 10, 3, 750, 300, 0, 3},               // right edge
        {EXPERIMENT_NO_GRAVITY, 300, 10, 4, -7, 300, 25, 4, 0},                 // top edge stops it going up
        {EXPERIMENT_NO_GRAVITY, 300, 10, 4, 7, 300, 25, 4, 7},                  // ...but keeps a downward velocity
        {EXPERIMENT_NO_GRAVITY, 300, 570, 4, 7, 300, 555, 4, 0},                // bottom edge
        {EXPERIMENT_GROUND, 300, kGroundY, 4.9, 0, 300, kGroundY, 0, 0},        // slower than 5 on the ground stops
        {EXPERIMENT_GROUND, 300, kGroundY, 5, 0, 300, kGroundY, 5, 0},
        {EXPERIMENT_CART, 300, kGroundY, -4.9, 0, 300, kGroundY, 0, 0},         // the cart too
        {EXPERIMENT_GROUND, 300, kGroundY - 1, 4, 0, 300, kGroundY - 1, 4, 0},  // not on the ground line
    };
    for (const Case& c : cases) {
        ResetWorld(c.experiment);
        Place(c.x, c.y, c.vx, c.vy);
        body.Constrain();
        EXPECT_DOUBLE_EQ(body.x, c.ex) << c.experiment << " " << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(body.y, c.ey) << c.experiment << " " << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(body.vx, c.evx) << c.experiment << " " << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(body.vy, c.evy) << c.experiment << " " << c.x << "," << c.y;
    }
}

TEST(Experiment1, NoForceButTheMouse) {
    ResetWorld(EXPERIMENT_NO_GRAVITY);
    Place(200, 200, 3, 1);
    body.ComputeForces();
    EXPECT_EQ(body.sumX, 0);
    EXPECT_EQ(body.sumY, 0);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_DOUBLE_EQ(body.x, 209);
    EXPECT_DOUBLE_EQ(body.y, 203);

    externalForceOn = 1;
    mousePos = {300, 150};
    Place(200, 200);
    body.ComputeForces();
    EXPECT_TRUE(body.forceOn[FORCE_EXTERNAL]);
    EXPECT_DOUBLE_EQ(body.sumX, 150);
    EXPECT_DOUBLE_EQ(body.sumY, -75);
}

TEST(RadialGravity, PointsToTheCentreAndWeakensWithDistance) {
    struct Case {
        double x, y, fx, fy;
    } cases[] = {
        {800, 300, -128, 0},  // 400 px right at the centre's height: g = trunc(37.5 / 2.25) = 16
        {0, 300, 128, 0},
        {400, 300, 296, 0},   // the centre itself: trunc(1.5 * 25) = 37 per unit mass
        {400, 100, 0, 192},   // straight above: purely vertical, downwards
        {400, 500, 0, -192},
        {700, 700, -67, -89},  // 3-4-5 triangle: g = 14, F = 112
        {100, 700, 67, -89},
    };
    for (const Case& c : cases) {
        ResetWorld(EXPERIMENT_PLANET);
        Place(c.x, c.y);
        body.ComputeForces();
        EXPECT_TRUE(body.forceOn[FORCE_GRAVITY]);
        EXPECT_DOUBLE_EQ(body.forces[FORCE_GRAVITY].fx, c.fx) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(body.forces[FORCE_GRAVITY].fy, c.fy) << c.x << "," << c.y;
    }
}

TEST(Planet, ReactionCancelsGravityNearTheSurface) {
    ResetWorld(EXPERIMENT_PLANET);
    struct Case {
        double x, y;
        bool on;
    } cases[] = {
        {400, 226, true},        // 74 px: inside 1.1 * 25 + 50 = 77.5
        {400 + 54, 354, true},   // 76.4 px on the diagonal
        {400 + 55, 355, false},  // 77.8 px
        {400, 225, false},       // outside the box of 50 + 25 about the centre
    };
    for (const Case& c : cases) {
        ResetWorld(EXPERIMENT_PLANET);
        Place(c.x, c.y);
        body.ComputeForces();
        EXPECT_EQ(body.forceOn[FORCE_SUPPORT], c.on) << c.x << "," << c.y;
        if (c.on) {
            EXPECT_EQ(body.sumX, 0);
            EXPECT_EQ(body.sumY, 0);
        }
    }
}

TEST(Planet, PushesOutAlongTheRayAndBouncesWithFixedFactor) {
    ResetWorld(EXPERIMENT_PLANET);
    body.bounce = 0.9;  // not used by the planet
    Place(400 + 36, 300 + 48, -10, -20);  // 60 px from the centre, inside 0.9 * 25 + 50
    body.Constrain();
    EXPECT_NEAR(body.x, 400 + 36 * 75.0 / 60, 1e-9);
    EXPECT_NEAR(body.y, 300 + 48 * 75.0 / 60, 1e-9);
    EXPECT_DOUBLE_EQ(body.vx, 4);
    EXPECT_DOUBLE_EQ(body.vy, 8);

    Place(400, 300 - 74, 0, 10);  // between the push radius and the reaction radius
    body.Constrain();
    EXPECT_EQ(body.y, 226);
    EXPECT_EQ(body.vy, 10);
}

// With no ray to push along, a body at the very centre goes onto the circle straight above.
TEST(Planet, BodyExactlyAtTheCentreGoesStraightUp) {
    ResetWorld(EXPERIMENT_PLANET);
    Place(400, 300, 6, -8);
    body.Constrain();
    EXPECT_EQ(body.x, 400);
    EXPECT_EQ(body.y, 225);  // 50 + 25 above the centre
    EXPECT_DOUBLE_EQ(body.vx, -2.4);
    EXPECT_DOUBLE_EQ(body.vy, 3.2);

    Place(400, 300);  // at rest it does not stay inside the planet
    body.ComputeForces();
    for (int i = 0; i < 50; ++i) Tick();
    EXPECT_TRUE(Finite());
    EXPECT_GE(std::hypot(body.x - 400, body.y - 300), 0.9 * 25 + 50);
}

// A ball let go near the planet falls onto it, bounces while its rebounds can be seen and
// then lies still on it with the reaction holding it at every step, straight above or below
// the centre (where the reaction's box ends on the surface) as well as on a slant.
TEST(Planet, BallComesToRestOnTheSurface) {
    const struct {
        double x, y;
    } drops[] = {{400, 200}, {400, 410}, {290, 300}, {470, 230}, {340, 380}};
    for (const auto& d : drops) {
        ResetWorld(EXPERIMENT_PLANET);
        Place(d.x, d.y);
        body.ComputeForces();
        for (int i = 0; i < 100; ++i) Tick();
        const double x = body.x, y = body.y;
        for (int i = 0; i < 50; ++i) {
            Tick();
            ASSERT_TRUE(body.forceOn[FORCE_SUPPORT]) << d.x << "," << d.y << " step " << i;
            EXPECT_EQ(body.sumX, 0) << d.x << "," << d.y;
            EXPECT_EQ(body.sumY, 0) << d.x << "," << d.y;
        }
        EXPECT_EQ(body.x, x) << d.x << "," << d.y;
        EXPECT_EQ(body.y, y) << d.x << "," << d.y;
        EXPECT_EQ(body.vx, 0);
        EXPECT_EQ(body.vy, 0);
        EXPECT_NEAR(std::hypot(body.x - 400, body.y - 300), 75, 0.5) << d.x << "," << d.y;
    }
}

TEST(Incline, GeometryAtStart) {
    ResetWorld(EXPERIMENT_INCLINE);
    EXPECT_DOUBLE_EQ(inclineTan, std::tan(0.628));
    EXPECT_EQ(floorY - (int)((inclineRight - inclineLeft) * inclineTan), 225);
}

// Places a resting body on the slope at x and lets the forces settle.
void RestOnSlope(double x) {
    Place(x, 100);
    body.Constrain();  // not yet on the slope: above it
    Place(x, 480);
    body.Constrain();
    body.ComputeForces();
}

TEST(Incline, FrictionPointEightHoldsTheBody) {
    ResetWorld(EXPERIMENT_INCLINE);
    RestOnSlope(400);
    EXPECT_DOUBLE_EQ(body.angle, inclineAngle);
    ASSERT_TRUE(body.forceOn[FORCE_FRICTION]);
    // Friction equals the pull down the slope, 200 sin 0.628 = 117.5055, pointing up it:
    // with t = tan 0.628 = 0.726056, Ftr.x = 200 / (1/t + t) = 95.0859, Ftr.y = -Ftr.x t.
    const ForceSlot& f = body.forces[FORCE_FRICTION];
    EXPECT_NEAR(f.fx, 95.0859, 1e-4);
    EXPECT_NEAR(f.fy, -69.0377, 1e-4);
    EXPECT_NEAR(VectorLength(f.fx, f.fy), 117.5055, 1e-4);
    EXPECT_NEAR(body.sumX, 0, 1e-9);
    EXPECT_NEAR(body.sumY, 0, 1e-9);
    double x = body.x, y = body.y;
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_DOUBLE_EQ(body.x, x);
    EXPECT_DOUBLE_EQ(body.y, y);
}

TEST(Incline, FrictionPointOneIsCappedAndTheBodySlidesToTheGround) {
    ResetWorld(EXPERIMENT_INCLINE);
    body.friction = 0.1;
    RestOnSlope(400);
    // The reaction, 200 cos 0.628 = 161.8408, perpendicular to the slope: (-95.0859, -130.9623).
    // Friction is capped at 0.1 of it, 16.1841, along the slope.
    const ForceSlot& n = body.forces[FORCE_SUPPORT];
    EXPECT_NEAR(n.fx, -95.0859, 1e-4);
    EXPECT_NEAR(n.fy, -130.9623, 1e-4);
    const ForceSlot& f = body.forces[FORCE_FRICTION];
    EXPECT_NEAR(VectorLength(f.fx, f.fy), 16.1841, 1e-4);
    EXPECT_NEAR(f.fy / f.fx, -0.726056, 1e-6);
    bool tilted = false;
    for (int i = 0; i < 300; ++i) {
        Tick();
        tilted = tilted || body.angle == inclineAngle;
    }
    EXPECT_TRUE(tilted);
    EXPECT_LT(body.x, inclineLeft);
    EXPECT_EQ(body.y, kGroundY);
    EXPECT_EQ(body.angle, 0);  // axis-aligned again on the flat ground
}

TEST(Incline, CartHasNoFriction) {
    ResetWorld(EXPERIMENT_INCLINE_CART);
    RestOnSlope(400);
    EXPECT_FALSE(body.forceOn[FORCE_FRICTION]);
    EXPECT_TRUE(body.forceOn[FORCE_SUPPORT]);
    Place(100, kGroundY, 10, 0);
    body.ComputeForces();
    EXPECT_FALSE(body.forceOn[FORCE_FRICTION]);
}

TEST(Incline, KeepsOnlyTheVelocityAlongTheSlope) {
    ResetWorld(EXPERIMENT_INCLINE);
    RestOnSlope(400);
    double surfaceY = body.y;
    Place(400, surfaceY + 5, 2, 0);  // 2 cos(angle) < 3 along the slope: stops
    body.Constrain();
    EXPECT_EQ(body.y, surfaceY);
    EXPECT_EQ(body.vx, 0);
    EXPECT_EQ(body.vy, 0);

    // 10 across: 10 cos 0.628 = 8.0908 along the slope, that is (6.5481, -4.7543) on the screen.
    Place(400, surfaceY + 5, 10, 0);
    body.Constrain();
    EXPECT_NEAR(body.vx, 6.5481, 1e-4);
    EXPECT_NEAR(body.vy, -4.7543, 1e-4);
}

// A body on the slope moves along it, and the surface, in whole pixels, is up to a pixel
// lower under its next position: it still rests on it unless it moves across the slope at
// 5 or more. A body more than a pixel above stays in the air.
TEST(Incline, BodyJustAboveTheSlopeIsOnItOnlyWhenSlowAcrossIt) {
    const double across = inclineAngle + kPi / 2;  // away from the slope
    const struct {
        double gap, away, along;
        bool laid;
    } cases[] = {
        {0.5, 0, 0, true},   {0.99, 0, -20, true}, {0.5, 4.9, 0, true},   {0.5, -4.9, 10, true},
        {0.5, 5, 0, false},  {0.5, -5, 0, false},  {0.5, -30, 0, false}, {1.01, 0, 0, false},
    };
    for (const auto& c : cases) {
        ResetWorld(EXPERIMENT_INCLINE);
        RestOnSlope(400);
        const double surfaceY = body.y;
        Vector2 v = PolarToScreen(inclineAngle, c.along), w = PolarToScreen(across, c.away);
        Place(400, surfaceY - c.gap, v.x + w.x, v.y + w.y);
        body.Constrain();
        body.ComputeForces();
        EXPECT_EQ(body.y == InclineSurfaceY(body), c.laid) << c.gap << " " << c.away << " " << c.along;
        EXPECT_EQ(body.forceOn[FORCE_SUPPORT], c.laid) << c.gap << " " << c.away << " " << c.along;
    }
}

// Ticks until the body has left the slope, checking at each step on it that the support
// acts and that the speed along the slope follows `speed(step)`.
template <typename Speed>
void SlideDownTheSlope(Speed speed) {
    int step = 0;
    while (body.x > inclineLeft) {
        ASSERT_LT(step, 200) << "still on the slope";
        Tick();
        ++step;
        if (body.x <= inclineLeft) break;
        ASSERT_TRUE(body.forceOn[FORCE_SUPPORT]) << "step " << step;
        EXPECT_EQ(body.y, InclineSurfaceY(body)) << "step " << step;
        EXPECT_NEAR(-RotateVector(-inclineAngle, body.vx, body.vy).x, speed(step), 1e-6) << "step " << step;
    }
}

// Laid on the slope at rest, the body stays when friction holds it. Pushed down the slope it
// slows down: sliding, it gets the whole friction the reaction allows, 0.8 x 200 cos 0.628,
// against 200 sin 0.628 of pull, so it loses 0.3 x (161.8408 x 0.8 - 117.5055) / 8 = 0.44883
// at every step, stops and stays.
TEST(Incline, FrictionHoldsTheBodyEveryStep) {
    ResetWorld(EXPERIMENT_INCLINE);
    Place(400, 0);
    const int surfaceY = InclineSurfaceY(body);
    Place(400, surfaceY - 1);  // let go a pixel above the slope
    body.ComputeForces();
    for (int i = 0; i < 100; ++i) {
        Tick();
        ASSERT_TRUE(body.forceOn[FORCE_SUPPORT]) << i;
        ASSERT_TRUE(body.forceOn[FORCE_FRICTION]) << i;
    }
    EXPECT_EQ(body.x, 400);
    EXPECT_EQ(body.y, surfaceY);

    const double loss = 0.3 * (0.8 * 200 * std::cos(inclineAngle) - 200 * std::sin(inclineAngle)) / 8;
    for (double thrown : {20.0, 4.0}) {
        ResetWorld(EXPERIMENT_INCLINE);
        RestOnSlope(560);
        Vector2 v = PolarToScreen(inclineAngle, -thrown);  // down the slope
        body.vx = v.x;
        body.vy = v.y;
        // The first step still moves with the forces of the body at rest; below 3 along the
        // slope the body stops.
        for (int step = 1; step < 60; ++step) {
            Tick();
            ASSERT_TRUE(body.forceOn[FORCE_SUPPORT]) << thrown << " step " << step;
            ASSERT_TRUE(body.forceOn[FORCE_FRICTION]) << thrown << " step " << step;
            const double speed = thrown - (step - 1) * loss;
            EXPECT_NEAR(-RotateVector(-inclineAngle, body.vx, body.vy).x, speed >= 3 ? speed : 0, 1e-6)
                << thrown << " step " << step;
        }
        EXPECT_EQ(body.y, InclineSurfaceY(body)) << thrown;
        EXPECT_GT(body.x, inclineLeft) << thrown;
    }
}

// Without friction the body gains 0.3 x 200 sin(0.628) / 8 = 4.40646 along the slope at
// every step: the pull of gravity and the support together, and nothing else.
TEST(Incline, WithoutFrictionTheBodySlidesWithTheSlopesPull) {
    const struct {
        ExperimentId experiment;
        double friction;
    } cases[] = {{EXPERIMENT_INCLINE, 0}, {EXPERIMENT_INCLINE_CART, 0.8}};
    for (const auto& c : cases) {
        ResetWorld(c.experiment);
        const double gain = 0.3 * 200 * std::sin(inclineAngle) / 8;
        body.friction = c.friction;
        RestOnSlope(580);
        SlideDownTheSlope([gain](int step) { return step * gain; });
    }
}

TEST(Incline, BackWallStopsABodyComingFromTheRight) {
    ResetWorld(EXPERIMENT_INCLINE);
    Place(640, kGroundY, -10, 0);
    body.Constrain();
    EXPECT_EQ(body.x, inclineRight + 50 + 2);
    EXPECT_EQ(body.vx, 0);
}

TEST(Vessel, WallsPushTheBodyInOrOut) {
    struct Case {
        double x, y, ex;
    } cases[] = {
        {vesselLeft, kGroundY, vesselLeft + 52},       // exactly on the wall: inside
        {vesselLeft - 1, kGroundY, vesselLeft - 50},   // left of it: outside
        {vesselRight, kGroundY, vesselRight + 50},
        {vesselRight - 1, kGroundY, vesselRight - 52},
        {vesselLeft, 200, vesselLeft},                 // above the walls: untouched
    };
    for (const Case& c : cases) {
        ResetWorld(EXPERIMENT_LIQUID);
        Place(c.x, c.y, 6, 0);
        body.Constrain();
        EXPECT_EQ(body.x, c.ex) << c.x << "," << c.y;
        EXPECT_EQ(body.vx, 6);  // the walls leave the velocity alone
    }
}

TEST(Liquid, BuoyancyCountsTheRiseAndTheLevelFollows) {
    ResetWorld(EXPERIMENT_LIQUID);
    Place(400, 345, 10, -5);  // 20 px below the surface
    body.ComputeForces();
    ASSERT_TRUE(body.forceOn[FORCE_BUOYANCY]);
    EXPECT_EQ(liquidLevel, 152);  // rise 20 * 50 / 400 = 2
    EXPECT_DOUBLE_EQ(body.forces[FORCE_BUOYANCY].fy, -220);  // 100 wide, 22 deep, 0.004 x 25
    ASSERT_TRUE(body.forceOn[FORCE_FRICTION]);  // drag
    EXPECT_EQ(body.forces[FORCE_FRICTION].fx, -22);
    EXPECT_EQ(body.forces[FORCE_FRICTION].fy, 5);

    Place(400, 420);  // fully under: depth limited to the body's height plus the rise
    body.ComputeForces();
    EXPECT_EQ(liquidLevel, 156);
    EXPECT_DOUBLE_EQ(body.forces[FORCE_BUOYANCY].fy, -560);

    Place(100, 420);  // out of the liquid: the level stays
    body.ComputeForces();
    EXPECT_FALSE(body.forceOn[FORCE_BUOYANCY]);
    EXPECT_EQ(liquidLevel, 156);
}

TEST(Liquid, GroundReactionIsReducedByLastTicksBuoyancy) {
    ResetWorld(EXPERIMENT_LIQUID);
    body.mass = 30;  // 750 down, 560 up when fully under
    Place(400, kGroundY);
    body.ComputeForces();
    EXPECT_EQ(body.forces[FORCE_SUPPORT].fy, -750);
    body.ComputeForces();
    EXPECT_DOUBLE_EQ(body.forces[FORCE_SUPPORT].fy, -190);
    EXPECT_NEAR(body.sumY, 0, 1e-9);
}

TEST(Spring, HoldsTheBodyOnItsLine) {
    ResetWorld(EXPERIMENT_SPRING);
    Place(420, 50, 5, -3);
    body.Constrain();
    EXPECT_EQ(body.x, 405);
    EXPECT_EQ(body.y, 80);
    EXPECT_EQ(body.vx, 0);
    EXPECT_EQ(body.vy, -3);
    Place(390.5, 300.7);
    body.ComputeForces();
    EXPECT_EQ(springEndY, 250);
    ASSERT_TRUE(body.forceOn[FORCE_SPRING]);
    EXPECT_EQ(body.forces[FORCE_SPRING].fy, -400);
    EXPECT_DOUBLE_EQ(body.sumY, -200);
}

TEST(Pendulum, BobStaysOnTheCircleBelowThePivot) {
    struct Case {
        double x, y, vx, vy;
    } cases[] = {{500, -10, 0, 0}, {300, 500, 10, 4}, {700, 40, -6, 1}, {400, 600, 3, 0}};
    for (const Case& c : cases) {
        ResetWorld(EXPERIMENT_PENDULUM);
        Place(c.x, c.y, c.vx, c.vy);
        double speed = std::hypot(c.vx, c.vy);
        body.Constrain();
        double dx = body.x - pivotX, dy = body.y - pivotY;
        EXPECT_NEAR(std::hypot(dx, dy), pendulumLength, 1e-9) << c.x << "," << c.y;
        EXPECT_GE(dy, 0);
        EXPECT_NEAR(std::hypot(body.vx, body.vy), speed * 0.995, 1e-9);
        EXPECT_NEAR(dx * body.vx + dy * body.vy, 0, 1e-6);  // along the circle
    }
    // Along the string from (300, 500) to the pivot (400, 40), scaled by cos 0.5236 x 200 =
    // 173.2051 over the string's 350: (49.4871, -227.6408).
    ResetWorld(EXPERIMENT_PENDULUM);
    Place(300, 500);
    body.ComputeForces();
    EXPECT_TRUE(body.forceOn[FORCE_SUSPENSION]);
    EXPECT_NEAR(body.forces[FORCE_SUSPENSION].fx, 49.4871, 1e-4);
    EXPECT_NEAR(body.forces[FORCE_SUSPENSION].fy, -227.6408, 1e-4);
}

TEST(Pendulum, BodyOnThePivotKeepsTheLastAngle) {
    ResetWorld(EXPERIMENT_PENDULUM);
    pendulumAngle = 0.3;
    Place(pivotX, pivotY, 5, 5);
    body.Constrain();
    EXPECT_DOUBLE_EQ(pendulumAngle, 0.3);
    EXPECT_NEAR(body.x, 503.4321, 1e-4);  // 350 sin 0.3 right of the pivot, 350 cos 0.3 below
    EXPECT_NEAR(body.y, 374.3678, 1e-4);
    EXPECT_TRUE(Finite());
}

// Held at (300, 475) and pulled toward (400, 200), (150, -412.5): the hand's force is minus
// the sum of every other force, friction excepted.
TEST(Holding, TheHandCancelsEveryOtherForce) {
    struct Case {
        double fx, fy;
    } hand[] = {
        {-150, 412.5},          // the pull alone
        {-241, 571.5},          // radial gravity (91, -159): g = 23 at 0.252 of 800 px
        {-150, 412.5},          // gravity and the ground's reaction cancel
        {-150, 412.5},
        {-54.9141, 343.4623},   // the slope's reaction (-95.0859, -130.9623) replaces the ground's
        {-54.9141, 343.4623},
        {-150, 972.5},          // buoyancy -560 of a body 56 deep, the rise included
        {-150, 1487.5},         // spring end at 425: trunc(-5 x 255) = -1275
        {-199.4871, 427.769},   // suspension 173.2051 x (100, -435) / 350
    };
    static_assert(std::size(hand) == EXPERIMENT_COUNT);
    for (int experiment = 0; experiment < EXPERIMENT_COUNT; ++experiment) {
        ResetWorld(ExperimentId(experiment));
        Place(300, kGroundY, 10, 0);
        body.grabbed = 1;
        externalForceOn = 1;
        mousePos = {400, 200};
        body.ComputeForces();
        const Case& c = hand[experiment];
        EXPECT_NEAR(body.forces[FORCE_EXTERNAL].fx, c.fx, 1e-4) << experiment;
        EXPECT_NEAR(body.forces[FORCE_EXTERNAL].fy, c.fy, 1e-4) << experiment;
        EXPECT_TRUE(body.forceOn[FORCE_EXTERNAL]);
        EXPECT_FALSE(body.forceOn[FORCE_FRICTION]);
        EXPECT_EQ(body.sumX, 0);
        EXPECT_EQ(body.sumY, 0);
    }
}

TEST(Helpers, RotateAndPolar) {
    Vector2 u = RotateVector(-0.5, std::cos(0.5) * 4, -std::sin(0.5) * 4);  // along a 0.5 rad slope
    EXPECT_NEAR(u.x, 4, 1e-9);
    EXPECT_NEAR(u.y, 0, 1e-9);
    Vector2 v = RotateVector(0, -3, 0);
    EXPECT_NEAR(v.x, -3, 1e-8);
    Vector2 w = PolarToScreen(0.5, -2);
    EXPECT_NEAR(w.x, -1.7551651, 1e-7);  // 2 cos 0.5 backwards along the angle
    EXPECT_NEAR(w.y, 0.9588511, 1e-7);
    Vector2 z = PolarToScreen(1.0, 0);
    EXPECT_EQ(z.x * z.x + z.y * z.y, 0);
}

}  // namespace
