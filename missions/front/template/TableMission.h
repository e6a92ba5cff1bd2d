// tTableMission: a front-family mission described from the deliverable's tables: the spec record's
// values, the team specs in index order, the catalogue letters, the briefing of teams 0 to 5 and
// the relation matrix its battle starts with. The front missions and the foray patrols derive
// their mission classes from it and add only what their battle does.
#pragma once

#include "Interface/ScriptInterface.h"
#include "Script/Script.h"
#include "Spec/MissionSpec.h"

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

// One team spec of a mission's table: the framework's description of it (its team index is its
// place in the table) and its title, a text of the mission's table by index (-1: the
// description's own title text).
struct tFrontTeamSpec {
    tTeamSpecValues fSpec;
    std::int32_t fTitle = -1;
};

// A mission's description tables. The spec record's name and briefing are the texts fNameText and
// fTitleText of the mission's table, its numbers fSpec's.
struct tFrontMissionData {
    std::int32_t fNameText = 0;
    std::int32_t fTitleText = 1;
    tMissionSpecValues fSpec;
    std::vector<tFrontTeamSpec> fTeamSpecs;  // by team index
    std::vector<std::pair<char, std::int32_t>> fCatalogue;
    std::vector<const char*> fRelations;  // row by row, team i's codes toward teams 0..n-1
    std::int32_t fBriefingText = 2;       // the name-table text of teams 0 to 5
    // The teams the relation matrix's rows and columns stand for, in order; empty: 0..n-1.
    std::vector<std::int32_t> fRelationTeams = {};
};

class tTableMission : public tScript {
public:
    explicit tTableMission(const tFrontMissionData& data) : fData(data) {}

    // A ship confirmed after the start is the framework's to register and start.
    void mOnShipAdded(tShipInfo* ship) override;
    void mFillMissionSpec(tMissionSpec& spec) override;
    // The default catalogue, then the mission's letters.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // The briefing for races 0 to 15 of teams 0 to 5.
    void mFillNameIndex() override;
    // The mission's own added operation; nothing calls it.
    std::int32_t mGetScriptValue() const override { return 2; }

    const tFrontMissionData& mGetData() const { return fData; }

protected:
    // The framework's start, then the relation matrix among the team specs' indexes. False (and
    // nothing more) when the mission had already started.
    bool mStartWithRelations();
    // The relation matrix among the team specs' indexes (nothing without a roster or a whole matrix).
    void mLoadTableRelations();

    const tFrontMissionData& fData;
};
