// The tips dialog's history: the step buttons' rules and the pick of an unseen tip.
#include "platform/qt/tipdlg.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using platform::TTipHistory;

namespace {

// Answers the history's picks from a list, in order; a pick beyond the list is a fault.
platform::TRandomPick Scripted(std::vector<int> Picks)
{
    // The returned lambda is not mutable, so it cannot change a plain captured counter. A shared
    // pointer lets it advance, and copies of the pick then continue from one common position
    // instead of each starting the list again.
    auto next = std::make_shared<std::size_t>(0);
    return [Picks, next](int Bound) {
        // ADD_FAILURE does not stop the test, so a value must still be returned; 0 is the lowest
        // index a history can ask for.
        if (*next >= Picks.size()) {
            ADD_FAILURE() << "unexpected pick among " << Bound;
            return 0;
        }
        const int pick = Picks[(*next)++];
        // Bound is exclusive: a script entry is an index into the tips not yet shown, so it has to
        // be smaller than their count.
        EXPECT_LT(pick, Bound);
        return pick;
    };
}

// One row: Start gets count and first, the steps run, and the remaining fields are the expected
// end state. Picks index the unseen tips in ascending order, they are not tip numbers. With four
// tips and 0 on show, pick 2 among {1, 2, 3} shows tip 3, then pick 0 among {1, 2} shows tip 1,
// and the last pick shows tip 2.
struct StepCase {
    std::string what;
    int count;
    int first;
    std::string steps; // N = next, P = previous
    std::vector<int> picks;
    std::vector<int> shown;
    // The tip number on show, not its position in the history; -1 when there are no tips.
    int current;
    bool canNext;
    bool canPrevious;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in a
// failure instead of its raw bytes.
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.what; }

class TipHistorySteps : public testing::TestWithParam<StepCase> {};

TEST_P(TipHistorySteps, EndsAsTabled)
{
    const StepCase &c = GetParam();
    TTipHistory history;
    history.Start(c.count, c.first);
    const platform::TRandomPick pick = Scripted(c.picks);
    // One pick serves the whole row, so its list is used up across the steps. In "NNPPN" the list
    // holds two entries for three forward steps, and a third draw would be reported.
    for (char step : c.steps)
        step == 'N' ? history.Next(pick) : history.Previous();
    // Stepping back moves only the current position: after "NNPP" the shown list still holds {0,
    // 2, 1} while the current tip is 0.
    EXPECT_EQ(history.Shown(), c.shown);
    EXPECT_EQ(history.Current(), c.current);
    EXPECT_EQ(history.CanNext(), c.canNext);
    EXPECT_EQ(history.CanPrevious(), c.canPrevious);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TipHistorySteps, testing::Values(
//            what                                   count first steps    picks      shown         cur  next   prev
    StepCase{"fresh start shows the first hint",       7,  0,  "",      {},        {0},          0,  true,  false},
    StepCase{"first hint other than tip one",          7,  3,  "",      {},        {3},          3,  true,  false},
    StepCase{"first hint past the end starts at 0",    7,  9,  "",      {},        {0},          0,  true,  false},
    StepCase{"negative first hint starts at 0",        7, -1,  "",      {},        {0},          0,  true,  false},
    StepCase{"no tips: nothing on show",               0,  0,  "NP",    {},        {},          -1,  false, false},
    StepCase{"one tip: no step either way",            1,  0,  "NP",    {},        {0},          0,  false, false},
    StepCase{"pick counts the unseen in order",        4,  0,  "NNN",   {2, 0, 0}, {0, 3, 1, 2}, 2,  false, true},
    StepCase{"pick skips the first hint",              4,  1,  "NNN",   {0, 0, 0}, {1, 0, 2, 3}, 3,  false, true},
    StepCase{"next at the end does nothing",           3,  0,  "NNN",   {0, 0},    {0, 1, 2},    2,  false, true},
    StepCase{"previous at the first entry does nothing",3, 0,  "P",     {},        {0},          0,  true,  false},
    StepCase{"previous walks back to the first entry", 3,  0,  "NNPP",  {1, 0},    {0, 2, 1},    0,  true,  false},
    StepCase{"stepped back: next available when all seen",3, 0, "NNP",  {0, 0},    {0, 1, 2},    1,  true,  true},
    StepCase{"forward after back replays, no new pick",4,  0,  "NNPPN", {0, 0},    {0, 1, 2},    1,  true,  true}
), CaseName<StepCase>);
// clang-format on

// Whatever the generator draws, six steps forward show every one of seven tips once and
// end the forward steps; the walk back and forward again follows the same order.
TEST(TipHistory, SixStepsShowAllSevenOnceAndTheWalkBackAndForthKeepsTheOrder)
{
    constexpr int Tips = 7;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 generator(seed);
        const platform::TRandomPick pick = [&generator](int Bound) {
            // The distribution includes both ends, hence Bound - 1.
            return std::uniform_int_distribution<int>(0, Bound - 1)(generator);
        };
        TTipHistory history;
        history.Start(Tips, 0);
        std::vector<int> forward = {history.Current()};
        // Start already shows tip 0, so seven tips need only six steps.
        for (int step = 0; step < Tips - 1; ++step) {
            ASSERT_TRUE(history.CanNext());
            history.Next(pick);
            forward.push_back(history.Current());
        }
        EXPECT_FALSE(history.CanNext());
        EXPECT_EQ(forward.front(), 0);
        std::vector<int> sorted = forward;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(Tips);
        std::iota(all.begin(), all.end(), 0);
        // Equality with 0 to 6 after sorting rules out both a repeated tip and a missed one.
        EXPECT_EQ(sorted, all);

        std::vector<int> backward = {history.Current()};
        while (history.CanPrevious()) {
            history.Previous();
            backward.push_back(history.Current());
        }
        EXPECT_EQ(backward, std::vector<int>(forward.rbegin(), forward.rend()));

        std::vector<int> again = {history.Current()};
        while (history.CanNext()) {
            // The empty script turns a request for a new pick into a failure, so these steps must
            // come from the history.
            history.Next(Scripted({}));
            again.push_back(history.Current());
        }
        EXPECT_EQ(again, forward);
    }
}

TEST(TipHistory, StartForgetsTheEarlierOpening)
{
    TTipHistory history;
    history.Start(3, 0);
    // Pick 1 among the unseen {1, 2} shows tip 2, which the second Start has to drop again.
    history.Next(Scripted({1}));
    history.Start(3, 0);
    EXPECT_EQ(history.Shown(), std::vector<int>{0});
    EXPECT_FALSE(history.CanPrevious());
    EXPECT_TRUE(history.CanNext());
}

} // namespace
