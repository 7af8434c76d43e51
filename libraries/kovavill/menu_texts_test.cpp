// Menu texts and mouse hit tests through the binder.
#include "kovavill.h"

#include "text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextRow {
    int16_t code;
    const char* text;  // blanks included
};

// The routine's text for a code, from a buffer of `width` bytes of "@".
template <typename Routine>
std::string sjis_text(Routine routine, int16_t code, int width)
{
    std::string buf(width, '@');
    routine(code, width, buf.data());
    return buf;
}

// Every code of a table gives its text, exactly `width` Shift-JIS bytes.
template <typename Routine, size_t N>
void expect_texts(Routine routine, int width, const TextRow (&rows)[N])
{
    for (const auto& row : rows) EXPECT_EQ(kova::from_sjis(sjis_text(routine, row.code, width)), row.text) << row.code;
}

TEST(MenuTexts, Kvb4CategoryNames)
{
    const TextRow rows[] = {
        {1, "データ作成と編集"},
        {2, "データ変換・加工"},
        {3, "解析方法の選択  "},
        {4, "基本統計量      "},
        {5, "有意差検定      "},
        {6, "一次回帰・多項式"},
        {7, "各種検定・分析  "},
        {8, "相関分析        "},
        {9, "生存分析        "},
        {10, "クロス集計      "},
        {11, "患者対照研究    "},
        {12, "重回帰分析      "},
        {13, "主成分・因子分析"},
        {14, "判別分析        "},
        {15, "プロフィール分析"},
        {16, "KOVA 終了       "},
    };
    expect_texts(kovavill::kvb4, 16, rows);
    // Code 1 begins with the katakana "de" (0x83 0x66); code 16 is ASCII and
    // "終了".
    EXPECT_EQ(sjis_text(kovavill::kvb4, 1, 2), "\x83\x66");
    EXPECT_EQ(sjis_text(kovavill::kvb4, 16, 16), "KOVA \x8f\x49\x97\xb9       ");
    for (int16_t code : {0, 17, -1}) EXPECT_EQ(sjis_text(kovavill::kvb4, code, 16), std::string(16, '@')) << code;
}

TEST(MenuTexts, Kvb2EditingItems)
{
    const TextRow rows[] = {
        {1, "１．特定変数データのコピー"},
        {2, "２．順位データの逆順位変換"},
        {3, "３．他変数データ値の加減算"},
        {4, "４．１～ｎの通し番号の入力"},
        {5, "５．データ編集の終了      "},
        {6, "６．データの並べ替え(Sort)"},
        {7, "７．小数点以下の値の桁調整"},
        {8, "８．他変数データ値の乗除算"},
        {9, "９．ダミー変数(0、1)の作成"},
        {10, "10．データ編集の終了      "},
        {11, "11．定数データ値の加算　　"},
        {12, "12．定数データ値の減算　　"},
        {13, "13．定数データ値の乗算　　"},
        {14, "14．定数データ値の除算　　"},
        {15, "15．データ編集の終了      "},
    };
    expect_texts(kovavill::kvb2, 26, rows);
    // Code 11: 22 bytes of text and two full-width blanks.
    std::string eleven = sjis_text(kovavill::kvb2, 11, 26);
    EXPECT_EQ(eleven.substr(22), "\x81\x40\x81\x40");
    EXPECT_EQ(kova::from_sjis(eleven.substr(0, 22)), "11．定数データ値の加算");
    // Texts 5, 10 and 15 end in six ASCII blanks.
    for (int16_t code : {5, 10, 15}) EXPECT_EQ(sjis_text(kovavill::kvb2, code, 26).substr(20), "      ") << code;
    for (int16_t code : {0, 16}) EXPECT_EQ(sjis_text(kovavill::kvb2, code, 26), std::string(26, '@')) << code;
}

TEST(MenuTexts, Edi0UtilityItemsAndTheirCommandCodes)
{
    const TextRow rows[] = {
        {1, "１．データファイルの作成              "},
        {2, "２．データファイルEXCEL(CSV)⇔KOVA変換"},
        {3, "３．データファイル固定長⇔EXCEL 変換  "},
        {4, "４．データファイルの変数名の変更      "},
        {5, "５．データファイルの縦横変換          "},
        {6, "６．データファイルの比較検討          "},
        {7, "７．データファイルの修正と編集        "},
        {8, "８．連続量データのカテゴリーデータ変換"},
        {9, "０．メインメニュー                    "},
    };
    const int16_t commands[] = {1, 3, 4, 5, 6, 7, 8, 9, 0};
    for (const auto& row : rows) {
        std::string buf(38, '@');
        int16_t item = row.code;
        kovavill::edi0(item, 38, buf.data());
        EXPECT_EQ(kova::from_sjis(buf), row.text) << row.code;
        EXPECT_EQ(item, commands[row.code - 1]) << row.code;
    }
    // Item 2 gives the conversion text and item 3 on return.
    std::string buf(38, ' ');
    int16_t item = 2;
    kovavill::edi0(item, 38, buf.data());
    EXPECT_EQ(item, 3);
    EXPECT_EQ(kova::from_sjis(buf), "２．データファイルEXCEL(CSV)⇔KOVA変換");
    // Item 10 or 0 leaves the buffer alone and returns item 99.
    for (int16_t bad : {10, 0, -3}) {
        std::string b(38, '@');
        item = bad;
        kovavill::edi0(item, 38, b.data());
        EXPECT_EQ(item, 99) << bad;
        EXPECT_EQ(b, std::string(38, '@')) << bad;
    }
}

TEST(MenuTexts, LengthShorterOrLongerThanTheText)
{
    // A cut copies the bytes as they are, even within a character.
    std::string b(16, ' ');
    kovavill::kvb4(1, 3, b.data());
    EXPECT_EQ(b, "\x83\x66\x81" + std::string(13, ' '));
    // Beyond the width: blanks.
    b = std::string(24, 'x');
    kovavill::kvb4(16, 20, b.data());
    EXPECT_EQ(b, "KOVA \x8f\x49\x97\xb9       " + std::string(4, ' ') + "xxxx");
    b = std::string(30, 'x');
    kovavill::kvb2(5, 28, b.data());
    EXPECT_EQ(b.substr(20), std::string(8, ' ') + "xx");
    b = std::string(42, 'x');
    int16_t item = 9;
    kovavill::edi0(item, 40, b.data());
    EXPECT_EQ(b.substr(18), std::string(22, ' ') + "xx");  // "０．メインメニュー": 18 bytes
    EXPECT_EQ(item, 0);
}

TEST(HitTests, VariableLists)
{
    struct Case {
        int16_t k, x, y, shol, shom;
    } cases[] = {
        {5, 100, 45, 1, 0},
        {5, 100, 54, 0, 0},     // the border between rows 1 and 2
        {5, 100, 36, 0, 0},     // the top border of row 1
        {5, 100, 130, 0, 0},    // row 6, but only 5 rows in use
        {6, 100, 130, 6, 0},
        {5, 51, 45, 0, 0},
        {5, 52, 45, 1, 0},
        {5, 451, 45, 0, 1},
        {5, 450, 60, 2, 2},     // x = 450 lies in both columns
        {5, 605, 60, 0, 2},
        {5, 606, 60, 0, 0},
        {30, 100, 359, 18, 0},  // never above 18 rows
        {30, 100, 361, 0, 0},
        {30, 500, 343, 0, 18},
        {0, 100, 45, 0, 0},
        {-4, 100, 45, 0, 0},
        {18, 100, 20, 0, 0},
        {18, -100, 45, 0, 0},
    };
    for (const auto& c : cases) {
        int16_t row = -1;
        kovavill::shol(c.k, c.x, c.y, row);
        EXPECT_EQ(row, c.shol) << c.k << " " << c.x << " " << c.y;
        row = -1;
        kovavill::shom(c.k, c.x, c.y, row);
        EXPECT_EQ(row, c.shom) << c.k << " " << c.x << " " << c.y;
    }
}

TEST(HitTests, TwelveRowMenuAndUtilityMenu)
{
    struct Case {
        int16_t y, item;
    };
    const Case kvb3[] = {{295, 0}, {90, 15}, {310, 15}, {91, 1}, {107, 1}, {108, 15}, {109, 2}, {287, 11},
                         {289, 0}, {305, 0}, {306, 15}, {0, 15}, {-200, 15}};
    for (const auto& c : kvb3) {
        int16_t item = -1;
        kovavill::kvb3(c.y, item);
        EXPECT_EQ(item, c.item) << c.y;
    }
    const Case edi1[] = {{100, 1}, {115, 3}, {240, 0}, {260, 99}, {5, 99}, {90, 99}, {108, 99},
                         {127, 4}, {145, 5}, {163, 6}, {181, 7}, {199, 8}, {217, 9}, {235, 0}, {252, 99}};
    for (const auto& c : edi1) {
        int16_t item = c.y;
        kovavill::edi1(item);
        EXPECT_EQ(item, c.item) << c.y;
    }
}

}  // namespace
