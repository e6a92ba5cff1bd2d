// A readable text rendering of a mission-spec record as the host reads it in place: names, texts,
// numbers and masks, team specs with their strengths, map variants with their objects, catalogue.
#pragma once

#include <iosfwd>
#include <string>

class tMissionSpec;

namespace nSpecView {

void mWrite(std::ostream& out, const tMissionSpec& spec);
std::string mDescribe(const tMissionSpec& spec);

}  // namespace nSpecView
