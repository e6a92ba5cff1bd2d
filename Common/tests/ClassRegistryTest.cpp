// The class registry: keys from class names, identifiers in key order fixed at the first query,
// creation by identifier and type, and the exact type test.
#include "ClassRegistry/AllocatedClass.h"
#include "ClassRegistry/ClassAllocator.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "ClassRegistry/TypeName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The six classes of a small mission, registered with the plug-in's registry at load in an order
// that is not their key order.
class tTeamInfo : public tAllocatedClass {};
class tShipInfo : public tAllocatedClass {
public:
    static constexpr std::int32_t kAllocatedKind = 1;
};
class tPlayerTeam : public tTeamInfo {};
class tEnemyTeam : public tTeamInfo {};
class tPlayerShip : public tShipInfo {};
class tEnemyShip : public tShipInfo {};
class tNeverRegistered : public tAllocatedClass {};

REGISTER_CLASS_ALLOCATOR(tTeamInfo);
REGISTER_CLASS_ALLOCATOR(tPlayerShip);
REGISTER_CLASS_ALLOCATOR(tShipInfo);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);

namespace {

// Records the identifier the registry hands it; creates nothing.
class tRecordingAllocator : public tAllocator {
public:
    tAllocatedClass* mCreate() override { return nullptr; }
    void mSetClassID(std::int32_t classID) override { fClassID = classID; }
    std::int32_t fClassID = -1;
};

// Distinct run-time types for private registries.
template <int N>
struct tProbe {
};

struct tRegistration {
    const std::type_info* fType;
    const char* fName;
};

// Registers the classes in the given order into a private registry and returns, per class in the
// given order, the identifier its allocator received.
std::vector<std::int32_t> NumberInOrder(const std::vector<tRegistration>& classes)
{
    tDynamicAllocator registry;
    std::vector<std::unique_ptr<tRecordingAllocator>> allocators;
    for (const tRegistration& r : classes) {
        allocators.push_back(std::make_unique<tRecordingAllocator>());
        registry.mRegister(r.fType, r.fName, allocators.back().get());
    }
    registry.mNumberClasses();
    std::vector<std::int32_t> ids;
    for (const auto& a : allocators) {
        ids.push_back(a->fClassID);
    }
    return ids;
}

}  // namespace

TEST(TypeName, DecoratedAndReadableForms)
{
    EXPECT_EQ(nTypeName::mDecorated("tShipInfo"), ".?AVtShipInfo@@");
    EXPECT_EQ(nTypeName::mDecorated("nOuter::tInner"), ".?AVtInner@nOuter@@");
    EXPECT_EQ(nTypeName::mDecorated("nA::nB::tC"), ".?AVtC@nB@nA@@");
    EXPECT_EQ(nTypeName::mDecorated(" nOuter :: tInner "), ".?AVtInner@nOuter@@");
    EXPECT_EQ(nTypeName::mReadable("tShipStrength"), "class tShipStrength");
}

TEST(ClassRegistry, PluginClassesNumberedInKeyOrder)
{
    tDynamicAllocator& registry = *tDynamicAllocator::mInstance();
    const std::type_info* expected[] = {&typeid(tEnemyShip),  &typeid(tEnemyTeam), &typeid(tPlayerShip),
                                        &typeid(tPlayerTeam), &typeid(tShipInfo),  &typeid(tTeamInfo)};
    for (std::int32_t id = 0; id < 6; ++id) {
        EXPECT_EQ(registry.mFindClassID(*expected[id]), id);
        EXPECT_EQ(registry.mTypeOfClassID(id), expected[id]);
    }
    EXPECT_EQ(registry.mKeyOfClassID(4), ".?AVtShipInfo@@");
    EXPECT_EQ(tClassAllocator<tPlayerTeam>::mClassID(), 3);

    std::unique_ptr<tAllocatedClass> created(registry.mCreateByID(3));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->mGetClassID(), 3);
    EXPECT_NE(dynamic_cast<tPlayerTeam*>(created.get()), nullptr);

    std::unique_ptr<tAllocatedClass> byType(registry.mCreateByType(typeid(tShipInfo)));
    ASSERT_NE(byType, nullptr);
    EXPECT_EQ(byType->mGetClassID(), 4);

    EXPECT_EQ(tShipInfo().mGetClassID(), -1) << "objects made with new keep -1";
}

TEST(ClassRegistry, UnknownIdentifiersAndTypesGiveNullOrMinusOne)
{
    tDynamicAllocator& registry = *tDynamicAllocator::mInstance();
    EXPECT_EQ(registry.mCreateByID(-1), nullptr);
    EXPECT_EQ(registry.mCreateByID(6), nullptr);
    EXPECT_EQ(registry.mTypeOfClassID(6), nullptr);
    EXPECT_EQ(registry.mFindClassID(typeid(tNeverRegistered)), -1);
    EXPECT_EQ(registry.mCreateByType(typeid(tNeverRegistered)), nullptr);

    tDynamicAllocator empty;
    EXPECT_EQ(empty.mFindClassID(typeid(tShipInfo)), -1);
    EXPECT_EQ(empty.mCreateByID(0), nullptr);
    EXPECT_EQ(empty.mTypeOfClassID(0), nullptr);
}

TEST(ClassRegistry, KindsAreKnownWithoutCreatingAnObject)
{
    tDynamicAllocator& registry = *tDynamicAllocator::mInstance();
    const struct {
        const std::type_info* fType;
        std::int32_t fKind;
    } cases[] = {
        {&typeid(tShipInfo), 1},   {&typeid(tEnemyShip), 1},  // a derived class has its base's kind
        {&typeid(tPlayerShip), 1}, {&typeid(tTeamInfo), 0},  {&typeid(tPlayerTeam), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registry.mKindOfClassID(registry.mFindClassID(*c.fType)), c.fKind) << c.fType->name();
    }
    EXPECT_EQ(registry.mKindOfClassID(-1), -1);
    EXPECT_EQ(registry.mKindOfClassID(6), -1);
    tDynamicAllocator withoutAllocator;
    withoutAllocator.mRegister(&typeid(tProbe<7>), "tProbe", nullptr);
    EXPECT_EQ(withoutAllocator.mKindOfClassID(0), -1) << "a class that cannot be created has no kind";
}

TEST(ClassRegistry, RegistrationAfterTheFirstQueryIsIgnored)
{
    tDynamicAllocator& registry = *tDynamicAllocator::mInstance();
    registry.mFindClassID(typeid(tShipInfo));  // numbers the classes
    tClassAllocator<tNeverRegistered> late("tNeverRegistered");
    EXPECT_EQ(registry.mFindClassID(typeid(tNeverRegistered)), -1);
    EXPECT_EQ(tClassAllocator<tNeverRegistered>::mClassID(), -1);
    EXPECT_EQ(registry.mCreateByID(6), nullptr);
}

TEST(ClassRegistry, IsAMatchesTheExactClassAndTheRoot)
{
    const tPlayerTeam team;
    EXPECT_TRUE(team.mIsA(typeid(tPlayerTeam)));
    EXPECT_TRUE(team.mIsA(typeid(tAllocatedClass)));
    EXPECT_FALSE(team.mIsA(typeid(tTeamInfo))) << "the class tree is not walked";
    EXPECT_FALSE(team.mIsA(typeid(tEnemyTeam)));
}

TEST(ClassRegistry, IdentifiersDoNotDependOnRegistrationOrder)
{
    const std::vector<tRegistration> forward = {
        {&typeid(tProbe<0>), "tAlpha"}, {&typeid(tProbe<1>), "tBeta"}, {&typeid(tProbe<2>), "tGamma"}};
    const std::vector<tRegistration> backward(forward.rbegin(), forward.rend());
    EXPECT_EQ(NumberInOrder(forward), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(NumberInOrder(backward), (std::vector<std::int32_t>{2, 1, 0}));
}

TEST(ClassRegistry, KeysOrderByUnsignedBytesOfTheDecoratedName)
{
    // Each row: names registered in this order, and the identifier each receives.
    struct tCase {
        std::vector<const char*> fNames;
        std::vector<std::int32_t> fIDs;
    } cases[] = {
        // '@' (0x40) follows the digits: a digit extension sorts first.
        {{"tAttackTeam", "tAttackTeam2"}, {1, 0}},
        {{"tShip10", "tShip9", "tShip1"}, {0, 2, 1}},
        // A letter of either case extending the name sorts after it; capitals before small letters.
        {{"tTeamb", "tTeamB", "tTeam"}, {2, 1, 0}},
        // '_' (0x5F) lies between capitals and small letters.
        {{"tShip_A", "tShipa", "tShipZ"}, {1, 2, 0}},
        // Nested names are keyed innermost first: ".?AVtA@nZ@@" before ".?AVtB@@".
        {{"tB", "nZ::tA"}, {1, 0}},
    };
    for (const tCase& c : cases) {
        std::vector<tRegistration> classes;
        const std::type_info* types[] = {&typeid(tProbe<10>), &typeid(tProbe<11>), &typeid(tProbe<12>)};
        for (std::size_t i = 0; i < c.fNames.size(); ++i) {
            classes.push_back({types[i], c.fNames[i]});
        }
        EXPECT_EQ(NumberInOrder(classes), c.fIDs) << c.fNames[0];
    }
}

TEST(ClassRegistry, EntryWithoutTypeSortsLast)
{
    EXPECT_EQ(NumberInOrder({{nullptr, "tAaa"}, {&typeid(tProbe<20>), "tZzz"}}),
              (std::vector<std::int32_t>{1, 0}));
}
