// The analysis guide's 29 worked examples of study designs: the design
// lines, the hint that names the suitable method and its menu group, and the
// program code of the analysis program that the guide starts. The line
// breaks are part of the data: each text is one screen line.
#pragma once

#include <cstdint>

namespace kovahint {

struct GuideExample {
    const char* design[5];  // the used lines first, then nullptr
    const char* hint[6];
    int16_t program_code;
};

constexpr int kExampleCount = 29;

// Example k (1 to 29) is kGuideExamples[k - 1].
extern const GuideExample kGuideExamples[kExampleCount];

}  // namespace kovahint
