// A small map of the 47 prefectures, by their JIS X 0401 codes: the marker
// position of each prefecture on a form (x eastwards, y southwards, Okinawa
// set apart at the lower right) and its three-character name.
#include "kovatevi.h"
#include "routine_table.h"
#include "text.h"
#include "text_result.h"

#include <cstdint>
#include <string>

namespace kovatevi {

namespace {

struct Prefecture {
    const char* name;  // three full-width characters, 6 Shift-JIS bytes
    int16_t x, y;
};

constexpr int32_t kNameWidth = 6;

constexpr Prefecture kPrefectures[47] = {
    {"北海道", 511, 86},  {"青　森", 447, 172}, {"岩　手", 458, 212}, {"宮　城", 425, 244},
    {"秋　田", 426, 202}, {"山　形", 409, 233}, {"福　島", 401, 276}, {"茨　城", 393, 315},
    {"栃　木", 382, 294}, {"群　馬", 360, 296}, {"埼　玉", 365, 314}, {"千　葉", 386, 335},
    {"東　京", 358, 330}, {"神奈川", 358, 334}, {"新　潟", 365, 265}, {"富　山", 318, 278},
    {"石　川", 295, 276}, {"福　井", 282, 289}, {"山　梨", 344, 321}, {"長　野", 325, 299},
    {"岐　阜", 296, 308}, {"静　岡", 318, 337}, {"愛　知", 296, 329}, {"三　重", 265, 341},
    {"滋　賀", 268, 315}, {"京　都", 252, 307}, {"大　阪", 246, 325}, {"兵　庫", 232, 306},
    {"奈　良", 252, 339}, {"和歌山", 232, 346}, {"鳥　取", 219, 287}, {"島　根", 183, 278},
    {"岡　山", 204, 300}, {"広　島", 175, 298}, {"山　口", 130, 295}, {"徳　島", 205, 337},
    {"香　川", 199, 323}, {"愛　媛", 157, 331}, {"高　知", 173, 337}, {"福　岡", 106, 308},
    {"佐　賀", 81, 312},  {"長　崎", 69, 315},  {"熊　本", 94, 339},  {"大　分", 117, 333},
    {"宮　崎", 104, 354}, {"鹿児島", 74, 362},  {"沖　縄", 533, 338},
};

}  // namespace

// jmap: the marker position of prefecture `code`; a code outside 1 to 47
// leaves x and y as they were.
int32_t jmap(int16_t code, float* x, float* y)
{
    if (code < 1 || code > 47) return 1;
    *x = kPrefectures[code - 1].x;
    *y = kPrefectures[code - 1].y;
    return 1;
}

// kenm: the first len bytes of the 6-byte name of prefecture `code`; a code
// outside 1 to 46 gives the name of code 47 (Okinawa).
int32_t kenm(int32_t code, int32_t len, char* dst)
{
    const Prefecture& p = code >= 1 && code <= 46 ? kPrefectures[code - 1] : kPrefectures[46];
    std::string bytes = kova::to_sjis(p.name);
    kova::copy_text_result(bytes.data(), kNameWidth, len, dst);
    return 1;
}

KOVA_EXPORT(jmap)
KOVA_EXPORT(kenm)

}  // namespace kovatevi
