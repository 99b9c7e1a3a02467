// Whole pictures of the drawing passes, pinned by a digest of their pixel
// bytes and by the store's size. These values were recorded from the program
// as it draws today; any change to what a pass draws shows up here.

#include "FaultText.h"
#include "PassTestSupport.h"
#include "Presets.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <QCryptographicHash>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

std::string Digest(const Picture& image)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.Bytes()),
                           static_cast<qsizetype>(image.ByteCount()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

template <typename Change>
PanelTexts Changed(Change change)
{
    PanelTexts panel;
    change(panel);
    return panel;
}

struct GoldenCase {
    const char* Name;
    PanelTexts Panel;
    std::string Fault;  // the fault text the pass ends with, or ""
    int QuadCount;
    const char* Sha256;
    DrawingStyle Drawing{};  // the defaults: central, shaded, with the axis strip
};

void PrintTo(const GoldenCase& goldenCase, std::ostream* out)
{
    *out << goldenCase.Name;
}

const std::vector<GoldenCase>& SurfaceCases()
{
    static const std::vector<GoldenCase> cases{
        {"Defaults",
         {},
         "",
         1722,
         "56684ed313219e68a57f8355931015e51f11a6b6dc2a0097dca9dad6d1805a53"},
        // The first preset has the default formulas: the same picture.
        {"Preset1", PanelWithPreset(Presets[0]), "", 1722,
         "56684ed313219e68a57f8355931015e51f11a6b6dc2a0097dca9dad6d1805a53"},
        {"Preset2", PanelWithPreset(Presets[1]), "", 1722,
         "c620b216de74b699634c2da15c456a2b4ab9e809b30861bd5f28f3cd2000fb33"},
        {"Preset3", PanelWithPreset(Presets[2]), "", 1722,
         "48f6752b4fade7c08a2d92363bf838e446f2ebc6e9302f6ea08a489cdd54b876"},
        {"Preset4", PanelWithPreset(Presets[3]), "", 1722,
         "ef9473397568fba8185cfebe4777b65639d424198b25ed5ca57e80702fbb8fc1"},
        {"Preset5", PanelWithPreset(Presets[4]), "", 1722,
         "a0c26e02238da5fa19c556a5c6f3c0729cb9ecba7007f8fcf2bb3462469fbd69"},
        {"Preset6", PanelWithPreset(Presets[5]), "", 1722,
         "df1dd32aba038a20f62d73ff5bc134d2008123877fba0c6942749c0a65302f6d"},
        {"Preset7", PanelWithPreset(Presets[6]), "", 1722,
         "bd85bb667cdca0fb3b3450b3ec2c81d98aa10b2c3af5461a7d75cea96d965fd0"},
        {"MirroredWindow", Changed([](PanelTexts& p) {
             p.X1 = "10";
             p.X2 = "-10";
         }),
         "", 1722, "fab495e376261bcb5b76c6a7eef208d69f9ae62a1f99af3127b2803c0c9e04c2"},
        {"ReversedRLimits", Changed([](PanelTexts& p) {
             p.R1 = "7";
             p.R2 = "-7";
         }),
         "", 42, "8625909eb9f30350189caf880c81bffe982a2d558eb12b1cce3e25f6abe1a6dc"},
        // Corners at 1e20 give faces that cross the border, cut there.
        {"DomainErrorsAtSomePoints", Changed([](PanelTexts& p) { p.FormulaZ = "ln(r)"; }), "",
         1722, "fb2806519e30cabbba4561243d7c01fd28a51cf5520d64f8bfbd0b0d0852539a"},
        {"OverflowPartway", Changed([](PanelTexts& p) { p.FormulaZ = "exp(r*200)"; }), Overflow,
         1092, "c46b624db4ffe205bea6e4f7e54117376077fe69d1d0615b2fa28eda6bb22546"},
        // The parallel view with its axis strip, as it has always been drawn.
        {"ParallelShaded", {}, "", 1722,
         "b09337670df37ab24e412ab336d5800a7642e31381d3d3a77d0894854988f7d3",
         {ProjectionKind::Parallel}},
    };
    return cases;
}

class GoldenSurfaceTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenSurfaceTest, PictureAndStoreAreUnchanged)
{
    const GoldenCase& golden = GetParam();
    PassWorld world;
    RecordingHost host(world.View, world.Image);
    world.View.Drawing = golden.Drawing;
    const std::string fault = FaultText(
        [&] { DrawSurface(golden.Panel, world.View, world.Image, world.FormulaEvaluator, host); });
    EXPECT_EQ(fault, golden.Fault);
    EXPECT_EQ(world.View.Quads.Count(), golden.QuadCount);
    EXPECT_EQ(Digest(world.Image), golden.Sha256);
}

INSTANTIATE_TEST_SUITE_P(Passes, GoldenSurfaceTest, ::testing::ValuesIn(SurfaceCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GoldenAnimationTest, FirstSecondAndLastFramesAreUnchanged)
{
    PassWorld world;
    pass_test::FrameRecordingHost<std::string> host(world.View, world.Image, Digest);
    PlayScrewAnimation(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, host);
    ASSERT_EQ(host.Frames.size(), 81u);
    EXPECT_EQ(host.QuadCountAtRepaint[0], 42);
    EXPECT_EQ(host.Frames[0], "6d57c4607c1cb22123dfebfda43735cd054f7d079d28c975a33e536ecc91dfb3");
    EXPECT_EQ(host.QuadCountAtRepaint[1], 84);
    EXPECT_EQ(host.Frames[1], "45c70aff87922d810526b5a5db1cae3ce28c5e923c0940b24a75f72732a4948b");
    // The last frame is the surface pass's picture of the defaults.
    EXPECT_EQ(host.QuadCountAtRepaint[80], 3402);
    EXPECT_EQ(host.Frames[80], "56684ed313219e68a57f8355931015e51f11a6b6dc2a0097dca9dad6d1805a53");
}

}  // namespace
