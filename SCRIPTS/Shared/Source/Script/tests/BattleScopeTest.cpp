// The lifetimes of a mission's records: battle records begin afresh, in the order they registered,
// a destroyed one leaves the list, and a value kept for the load is left alone.
#include "Script/BattleScope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gBegun;

class tNamedRecord final : public tBattleRecord {
public:
    explicit tNamedRecord(std::string name) : fName(std::move(name)) {}
    void mBeginBattle() override { gBegun.push_back(fName); }

private:
    std::string fName;
};

}  // namespace

TEST(BattleScope, RecordsBeginAfreshInTheOrderTheyRegisteredWhileTheyExist)
{
    gBegun.clear();
    tNamedRecord first("first");
    auto middle = std::make_unique<tNamedRecord>("middle");
    tNamedRecord last("last");
    tBattleRecord::mBeginBattles();
    EXPECT_EQ(gBegun, (std::vector<std::string>{"first", "middle", "last"}));

    middle.reset();
    auto later = std::make_unique<tNamedRecord>("later");
    gBegun.clear();
    tBattleRecord::mBeginBattles();
    EXPECT_EQ(gBegun, (std::vector<std::string>{"first", "last", "later"}));

    // The first and the last of the list go too: the list mends at both ends.
    later.reset();
    {
        tNamedRecord inner("inner");
        gBegun.clear();
        tBattleRecord::mBeginBattles();
        EXPECT_EQ(gBegun, (std::vector<std::string>{"first", "last", "inner"}));
    }
    gBegun.clear();
    tBattleRecord::mBeginBattles();
    EXPECT_EQ(gBegun, (std::vector<std::string>{"first", "last"}));
}

TEST(BattleScope, ARecordIsFoundByItsClassWhileItExists)
{
    EXPECT_EQ(tBattleRecord::mFind<tNamedRecord>(), nullptr);
    tBattleScoped<int> value{1};
    EXPECT_EQ(tBattleRecord::mFind<tNamedRecord>(), nullptr) << "a record of another class";
    {
        tNamedRecord named("named");
        EXPECT_EQ(tBattleRecord::mFind<tNamedRecord>(), &named);
        EXPECT_EQ(tBattleRecord::mFind<tBattleRecord>(), &value) << "the first that registered";
    }
    EXPECT_EQ(tBattleRecord::mFind<tNamedRecord>(), nullptr) << "gone with it";
}

TEST(BattleScope, ABattleValueStartsAgainFromItsDeclaredValueAndALoadValueStays)
{
    tBattleScoped<bool> ended{false};
    tBattleScoped<std::array<std::int32_t, 3>> counters{std::array<std::int32_t, 3>{6, 12, 18}};
    tLoadScoped<bool> played{false};

    ended = true;
    ++(*counters)[1];
    counters->at(2) = 0;
    played = true;
    EXPECT_TRUE(*ended);
    EXPECT_EQ(counters.mGet()[1], 13);

    tBattleRecord::mBeginBattles();
    EXPECT_FALSE(*ended);
    EXPECT_EQ(*counters, (std::array<std::int32_t, 3>{6, 12, 18}));
    EXPECT_TRUE(*played) << "kept for the load";
}
