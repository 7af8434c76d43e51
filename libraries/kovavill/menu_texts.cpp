// Menu texts of the character-cell menus and the mouse hit tests of those
// menus and of the variable lists. Each table's texts have one width in
// Shift-JIS bytes (a full-width character takes two); they are converted
// when a routine copies them.
#include "kovavill.h"
#include "routine_table.h"
#include "text.h"
#include "text_result.h"

#include <cstdint>
#include <string>

namespace kovavill {

namespace {

constexpr int32_t kMainWidth = 16;
constexpr int32_t kEditWidth = 26;
constexpr int32_t kUtilityWidth = 38;

// kvb4: the sixteen category names of the program menu's main screen.
const char* const kMainMenu[] = {
    "データ作成と編集",  // data creation and editing
    "データ変換・加工",  // data transformation and processing
    "解析方法の選択  ",  // choice of the analysis method
    "基本統計量      ",  // basic statistics
    "有意差検定      ",  // significance tests
    "一次回帰・多項式",  // linear regression and polynomials
    "各種検定・分析  ",  // various tests and analyses
    "相関分析        ",  // correlation analysis
    "生存分析        ",  // survival analysis
    "クロス集計      ",  // cross tabulation
    "患者対照研究    ",  // case-control study
    "重回帰分析      ",  // multiple regression analysis
    "主成分・因子分析",  // principal component and factor analysis
    "判別分析        ",  // discriminant analysis
    "プロフィール分析",  // profile analysis
    "KOVA 終了       ",  // end of KOVA
};

// kvb2: the fifteen items of the data editor's editing menu. Items 11 to 14
// end in two full-width blanks.
const char* const kEditMenu[] = {
    "１．特定変数データのコピー",  // copy the data of a chosen variable
    "２．順位データの逆順位変換",  // turn rank data into reversed ranks
    "３．他変数データ値の加減算",  // add or subtract the values of another variable
    "４．１～ｎの通し番号の入力",  // enter serial numbers 1 to n
    "５．データ編集の終了      ",  // end of data editing
    "６．データの並べ替え(Sort)",  // sort the data
    "７．小数点以下の値の桁調整",  // adjust the digits after the decimal point
    "８．他変数データ値の乗除算",  // multiply or divide by the values of another variable
    "９．ダミー変数(0、1)の作成",  // create dummy variables (0, 1)
    "10．データ編集の終了      ",  // end of data editing
    "11．定数データ値の加算　　",  // add a constant
    "12．定数データ値の減算　　",  // subtract a constant
    "13．定数データ値の乗算　　",  // multiply by a constant
    "14．定数データ値の除算　　",  // divide by a constant
    "15．データ編集の終了      ",  // end of data editing
};

// edi0: the nine items of the main menu of the data input and edit utility,
// and the command code that each item stands for (no item has code 2).
const char* const kUtilityMenu[] = {
    "１．データファイルの作成              ",  // create a data file
    "２．データファイルEXCEL(CSV)⇔KOVA変換",  // convert a data file between spreadsheet CSV and the package's own files
    "３．データファイル固定長⇔EXCEL 変換  ",  // convert a data file between fixed-width and spreadsheet files
    "４．データファイルの変数名の変更      ",  // change the variable names of a data file
    "５．データファイルの縦横変換          ",  // transpose a data file
    "６．データファイルの比較検討          ",  // compare data files
    "７．データファイルの修正と編集        ",  // correct and edit a data file
    "８．連続量データのカテゴリーデータ変換",  // turn continuous data into category data
    "０．メインメニュー                    ",  // main menu
};
constexpr int16_t kUtilityCommand[] = {1, 3, 4, 5, 6, 7, 8, 9, 0};

// Copies `len` bytes of a table text in Shift-JIS, `width` bytes wide.
void copy_menu_text(const char* text, int32_t width, int32_t len, char* dst)
{
    std::string bytes = kova::to_sjis(text);
    bytes.resize(width, ' ');
    kova::copy_text_result(bytes.data(), width, len, dst);
}

// The row of a list or menu whose y span holds y: row i spans
// top + 18i < y < top + 18 + 18i (a border hits no row); 0 when none of
// rows 1 to `rows` does.
int16_t row_at(int y, int top, int rows)
{
    for (int i = 1; i <= rows; ++i)
        if (top + 18 * i < y && y < top + 18 + 18 * i) return static_cast<int16_t>(i);
    return 0;
}

// The hit row of an eighteen-row variable list spanning x_from..x_to.
int16_t list_row(int16_t k, int16_t x, int16_t y, int x_from, int x_to)
{
    if (x < x_from || x > x_to) return 0;
    return row_at(y, 18, k < 18 ? k : 18);
}

}  // namespace

// kvb4: the first `len` bytes of the 16-byte category name `code` (1 to 16);
// any other code writes nothing.
int32_t kvb4(int16_t code, int32_t len, char* dst)
{
    if (code >= 1 && code <= 16) copy_menu_text(kMainMenu[code - 1], kMainWidth, len, dst);
    return 1;
}

// kvb2: the first `len` bytes of the 26-byte editing item `code` (1 to 15);
// any other code writes nothing.
int32_t kvb2(int16_t code, int32_t len, char* dst)
{
    if (code >= 1 && code <= 15) copy_menu_text(kEditMenu[code - 1], kEditWidth, len, dst);
    return 1;
}

// edi0: for an item from 1 to 9, the first `len` bytes of its 38-byte text,
// and `item` becomes its command code; any other item writes nothing and
// becomes 99.
int32_t edi0(int16_t* item, int32_t len, char* dst)
{
    int16_t i = *item;
    if (i >= 1 && i <= 9) {
        copy_menu_text(kUtilityMenu[i - 1], kUtilityWidth, len, dst);
        *item = kUtilityCommand[i - 1];
    } else {
        *item = 99;
    }
    return 1;
}

// edi1: `item` holds the mouse's y; it becomes the command code of the hit
// row of the utility's menu (rows 1 to 9 below y = 72), or 99.
int32_t edi1(int16_t* item)
{
    int16_t row = row_at(*item, 72, 9);
    *item = row == 0 ? 99 : kUtilityCommand[row - 1];
    return 1;
}

// shol: the hit row of the left variable list (x from 52 to 450, rows 1 to
// the smaller of k and 18 below y = 18), or 0.
int32_t shol(int16_t k, int16_t x, int16_t y, int16_t* row)
{
    *row = list_row(k, x, y, 52, 450);
    return 1;
}

// shom: as shol for the right-hand list (x from 450 to 605).
int32_t shom(int16_t k, int16_t x, int16_t y, int16_t* row)
{
    *row = list_row(k, x, y, 450, 605);
    return 1;
}

// kvb3: the hit row of a twelve-row menu below y = 72, except that row 12
// gives 0; 15 when no row is hit.
int32_t kvb3(int16_t y, int16_t* item)
{
    int16_t row = row_at(y, 72, 12);
    *item = row == 0 ? 15 : row == 12 ? 0 : row;
    return 1;
}

KOVA_EXPORT(kvb4)
KOVA_EXPORT(kvb2)
KOVA_EXPORT(edi0)
KOVA_EXPORT(edi1)
KOVA_EXPORT(shol)
KOVA_EXPORT(shom)
KOVA_EXPORT(kvb3)

}  // namespace kovavill
