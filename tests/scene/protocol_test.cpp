// The level-to-shell protocol: the hand-over to a host (`theParent`, `LoaderAnim`), puzzle coins
// only with a host, and the exit sequence that ends on "gover" with every sound stopped.
#include "fixture.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

// A stand-in for the shell's main clip: a holder `mc`, a `LoaderAnim`, and `coin_fun`.
struct Host {
  ClipPtr main;
  int coins = 0;
  explicit Host(Player& player) {
    auto holder = std::make_shared<Symbol>();
    holder->className = "holder";
    auto loader = std::make_shared<Symbol>();
    loader->className = "LoaderAnim";
    auto s = std::make_shared<Symbol>();
    s->className = "Main";
    Placement mc;
    mc.symbol = holder;
    mc.name = "mc";
    Placement anim;
    anim.symbol = loader;
    anim.name = "LoaderAnim";
    s->children = {mc, anim};
    main = Clip::create(s);
    main->name = "root1";
    main->defineMethod("coin_fun", [this] { ++coins; });
    player.stage().addChild(main);
  }
  DisplayObject& holder() { return *main->child("mc"); }
};

LevelBuilder exitLevel() {
  LevelBuilder b = skeleton(1, {4}, 2, SoundSet::Full);
  ViewBuilder& v = b.view("img1");
  v.add(chainClip("ekey", "HGCKCGHKCGH_139", 15, "edoor", 2, Form::LockNoUnlock));
  v.add(chainClip("edoor", "LJVHLVHJLVHJL_117", 15, "eanim", 2, Form::LockFree));
  v.add(exitClip("eanim", "eanim_145", 32));
  v.hotspots({"click4"});
  v.prop({.name = "coinbox", .flag = "hit5", .effect = {payCoins()}});
  b.drop({.view = "img1", .target = "ekey", .slots = {"side1"}, .effect = {play("ekey", 2), hideSlot()}});
  return b;
}

using Protocol = SceneFixture;

TEST_F(Protocol, ALevelAloneHasNoParentAndPaysNoCoins) {
  play(exitLevel().build());
  auto* timeline = dynamic_cast<LevelTimeline*>(root.get());
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->theParent(), nullptr);
  tap("coinbox");
  EXPECT_EQ(flag("hit5"), 1);  // the rest of the effect ran
  for (auto& line : player.trace().lines()) EXPECT_EQ(line.find("parrr"), std::string::npos);
}

TEST_F(Protocol, InAHostTheLevelHandsOverOnceAndPaysThroughCoinFun) {
  Host host(player);
  load(exitLevel().build(), &host.holder());
  auto* timeline = dynamic_cast<LevelTimeline*>(root.get());
  EXPECT_EQ(timeline->theParent(), host.main.get());
  EXPECT_FALSE(host.main->child("LoaderAnim")->visible);
  EXPECT_TRUE(player.trace().findSinceMark("parrr-----------" + host.main->describe()));

  // Put on display again (moved to another holder): no second hand-over.
  auto other = std::make_shared<DisplayObject>();
  host.main->addChild(other);
  other->addChild(root);
  int handOvers = 0;
  for (auto& line : player.trace().lines()) handOvers += line.rfind("parrr", 0) == 0;
  EXPECT_EQ(handOvers, 1);

  host.main->child("LoaderAnim")->visible = true;
  other->removeChild(root.get());  // destroyed with its tree: put a fresh one back
  load(exitLevel().build(), &host.holder());
  EXPECT_FALSE(host.main->child("LoaderAnim")->visible);

  tap("startbtn");
  tap("coinbox");
  tap("coinbox");  // a one-shot prop pays once
  EXPECT_EQ(host.coins, 1);
}

TEST_F(Protocol, TheExitSequenceKeepsInputOffFromTheKeyToTheLastFrameAndEndsOnGover) {
  play(exitLevel().build());
  scene().showSlot("side1");
  dragTo("side1", centre("ekey"), false);
  EXPECT_FALSE(visible("side1"));
  EXPECT_FALSE(scene().inputOn());
  // All through ekey (15 frames), edoor (15) and eanim (32), taps do nothing.
  int frames = 0;
  while (root->currentLabel() == "game" && frames < 200) {
    ASSERT_FALSE(scene().inputOn()) << "frame " << frames;
    tapNow("click4");
    if (root->currentLabel() == "game") {
      ASSERT_EQ(view(), "img1");
    }
    ++frames;
  }
  EXPECT_GE(frames, 13 + 13 + 29);
  settle();
  EXPECT_EQ(root->currentLabel(), "gover");
  EXPECT_EQ(root->find("scene"), nullptr);
  ASSERT_FALSE(sound.calls().empty());
  EXPECT_EQ(sound.calls().back().op, "stopAll");
  EXPECT_TRUE(sound.playingNames().empty());
}

TEST_F(Protocol, ATimelinePictureStandsOverEveryStageAndNothingTouchesIt) {
  LevelBuilder b = exitLevel();
  Obj ad = still("myIngameAd", "picture", 1);
  ad.place = Rect{560, 430, 140, 40};
  b.timelinePicture(ad);
  load(b.build());
  DisplayObject* shown = root->child("myIngameAd");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->visible);
  EXPECT_DOUBLE_EQ(shown->x, 560);
  EXPECT_DOUBLE_EQ(shown->y, 430);
  tap("startbtn");
  EXPECT_EQ(root->asClip()->currentLabel(), "game");
  EXPECT_EQ(root->child("myIngameAd"), shown);  // the same picture, kept across the stages
  tap("click4");
  EXPECT_EQ(view(), "img4");  // it takes nothing from the scene
}

TEST_F(Protocol, ABrokenTableFailsTheLoadWithTheLevelTableAndEntry) {
  LevelBuilder b = exitLevel();
  b.drop({.view = "img1", .target = "ekey2", .slots = {"side1"}, .effect = {set("hit99")}});
  try {
    createLevelRoot(b.build());
    FAIL() << "no error";
  } catch (const LevelError& e) {
    std::string what = e.what();
    EXPECT_NE(
        what.find("level 99, drops, entry 2 (img1: side1 on ekey2): unknown instance name \"ekey2\" in view img1"),
        std::string::npos)
        << what;
    EXPECT_NE(what.find("undeclared flag \"hit99\""), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace lb::scene::test
