/*
 * Holds the wording of the home screen as one table of keys, each with a Japanese and an English
 * text, and adds every row to the world's text service when asked. The windows name a caption by
 * its key, so a key changed here has to be changed where it is used as well. Some uses sit in
 * arrays or are chosen by a hero number, so look for the key itself and not just for calls to
 * addText.
 */
#include "content/home/HomeParts.h"
#include "platform/World.h"

namespace qb::content::home {

namespace {

// Rows are filled by position and all three fields have the same type. Swapping two fields, or two
// texts in a row, would still compile but show the wrong language or register the wrong key.
struct Text {
    const char* key;
    const char* japanese;
    const char* english;
};

// The same wording may stand under several keys, such as "Collect" for missions and for the away
// reward, so one place can be reworded without touching the other. Numbered keys follow the
// indices used in code: Home.Stage2 is the caption of stage 2. Options.Language names both
// languages in either column, so a player who cannot read the current one still finds the button.
// The tutorial pages break their lines by hand with \n, so a longer text needs its breaks placed
// anew.
constexpr Text kTexts[] = {
    {"Common.Close", "×", "×"},
    {"Home.Tab.Stage", "ステージ", "Stages"},
    {"Home.Tab.Status", "強化", "Upgrade"},
    {"Home.Tab.Costume", "衣装", "Outfits"},
    {"Home.Tab.Mission", "ミッション", "Missions"},
    {"Home.Tab.Shop", "ショップ", "Shop"},
    {"Home.Ranking", "ランキング", "Ranking"},
    {"Home.Options", "設定", "Options"},
    {"Home.Stage0", "草原", "Meadow"},
    {"Home.Stage1", "砂漠", "Desert"},
    {"Home.Stage2", "雪原", "Snowfield"},
    {"Home.Stage3", "魔界", "Netherworld"},
    {"Home.Best", "ハイスコア", "Best"},
    {"Home.Locked", "未開放", "LOCKED"},
    {"Home.TutorialHeading", "遊び方", "How to play"},
    {"Home.Tutorial0", "操作", "Controls"},
    {"Home.Tutorial1", "強化", "Growing"},
    {"Home.Tutorial2", "バトル", "Battle"},
    {"Status.Hero0", "剣士", "Swordsman"},
    {"Status.Hero1", "魔法使い", "Mage"},
    {"Status.FrontATK", "前衛 攻撃力", "Front power"},
    {"Status.FrontSpeed", "前衛 連射", "Front rate"},
    {"Status.FrontNum", "前衛 弾数", "Front shots"},
    {"Status.BackATK", "後衛 攻撃力", "Back power"},
    {"Status.BackSpeed", "後衛 連射", "Back rate"},
    {"Status.BackNum", "後衛 弾数", "Back shots"},
    {"Costume.Heading0", "剣士の衣装", "Swordsman's outfits"},
    {"Costume.Heading1", "魔法使いの衣装", "Mage's outfits"},
    {"Costume.Open", "タップで着替え", "Tap to change"},
    {"Costume.Atk", "前", "Fr"},
    {"Costume.MAtk", "後", "Bk"},
    {"Costume.Wear", "着る", "Wear"},
    {"Mission.Runs", "プレイ回数", "Runs finished"},
    {"Mission.Stages", "ステージ開放", "Stages opened"},
    {"Mission.Kills", "敵を倒した数", "Enemies defeated"},
    {"Mission.Coins", "集めたコイン", "Coins collected"},
    {"Mission.Collect", "受け取る", "Collect"},
    {"Mission.NotYet", "未達成", "Not yet"},
    {"Mission.Done", "コンプリート", "COMPLETE"},
    {"Shop.Exchange", "魔石をコインに交換", "Trade gems for coins"},
    {"Shop.FreeGem", "1日3回 魔石プレゼント", "A free gem, 3 a day"},
    {"Shop.Take", "もらう", "Take"},
    {"Options.Heading", "設定", "OPTIONS"},
    {"Options.Music", "BGM", "Music"},
    {"Options.Effects", "SE", "Sound"},
    {"Options.Language", "言語 / Language", "Language / 言語"},
    {"Options.Links", "ほかのゲーム・規約", "More games and policy"},
    {"Options.Mossgate", "ランタンフォール", "Lanternfall"},
    {"Options.Pellucid", "タイドプール", "Tidepool"},
    {"Options.Privacy", "プライバシーポリシー", "Privacy policy"},
    {"Away.Idle", "探索に出す", "Send on a trip"},
    {"Away.Ready", "探索から帰還！", "Back with coins!"},
    {"Away.Choose", "探索に出す", "Send on a trip"},
    {"Away.Hint", "長いほどコインが増える", "Longer trips bring more coins"},
    {"Away.30m", "30分", "30 minutes"},
    {"Away.1h", "1時間", "1 hour"},
    {"Away.3h", "3時間", "3 hours"},
    {"Away.6h", "6時間", "6 hours"},
    {"Away.12h", "12時間", "12 hours"},
    {"Away.Back", "おかえり！", "Welcome back!"},
    {"Away.Double", "ボーナスで2倍", "Double it"},
    {"Away.Taken", "2倍 受け取り済み", "Doubled"},
    {"Away.Collect", "受け取る", "Collect"},
    {"Tutorial.Heading", "遊び方", "HOW TO PLAY"},
    {"Tutorial.Next", "次へ", "Next"},
    {"Tutorial.End", "とじる", "Close"},
    {"Tutorial.Page0", "画面のどこでも左右になぞると\n二人が一緒に動きます", "Drag anywhere, left or right:\nboth heroes follow"},
    {"Tutorial.Page1", "交代ボタンで前と後ろを\n入れ替えます", "The swap button trades\nthe front and back heroes"},
    {"Tutorial.Page2", "コインで攻撃力・連射・弾数を\n強化できます", "Coins raise power, rate\nand number of shots"},
    {"Tutorial.Page3", "魔石で衣装を買うと\n攻撃力が上がります", "Gems buy outfits\nthat add power"},
    {"Tutorial.Page4", "なぞって敵の弾をよけ\n敵の下に回りこもう", "Drag to dodge the shots\nand get under the enemies"},
    {"Tutorial.Page5", "前の一人だけが攻撃を受けます\n倒れたらもう一人が前へ", "Only the front hero is hit;\nwhen it falls, the other steps up"},
    {"Tutorial.Page6", "コイン・魔石・経験値を\n拾って強くなろう", "Pick up coins, gems and\nexperience to grow stronger"},
};

}  // namespace

// Has to run before a window is built, since addText reads the text of its key at the moment it
// makes the label. Calling it ahead of the scene's registration takes care of that.
void registerHomeTexts(World& w) {
    // The arguments go in the order key, Japanese, English, the same as the fields of Text.
    for (const Text& t : kTexts) w.text().add(t.key, t.japanese, t.english);
}

}  // namespace qb::content::home
