/*
 * Turns workbench events and session requests into posts to the page, sent through
 * helicoid_page_post and helicoid_page_post_picture. The constructor registers the channel as a
 * workbench view and the destructor removes it, so the workbench must outlive the channel. Every
 * post first checks muted_. The frameSent_ flag links PostFrame to PassEnded, so that a pass's
 * last frame is not sent a second time when the pass ends.
 */
#include "PageChannel.h"

#include "FloatFault.h"
#include "JsonWriter.h"
#include "PageCalls.h"
#include "PageState.h"
#include "PictureRgba.h"
#include "Workbench.h"

PageChannel::PageChannel(Workbench& workbench, MessageLanguage language)
    : workbench_(workbench), language_(language)
{
    workbench_.AddView(*this);
}

PageChannel::~PageChannel()
{
    workbench_.RemoveView(*this);
}

void PageChannel::Post(const std::string& json)
{
    if (!muted_)
        helicoid_page_post(json.c_str());
}

void PageChannel::PostState()
{
    // The state object comes back from StateJson as finished JSON text, so it is spliced between
    // the two literal pieces rather than written through a JsonWriter.
    Post(R"({"type":"state","state":)" + StateJson(workbench_, language_) + "}");
}

void PageChannel::PostPicture()
{
    if (muted_)
        return;
    const Picture& picture = workbench_.ShownPicture();
    // rgba_ is kept between calls, so a picture of the same size as the last one is converted
    // without a new allocation.
    ToRgba(picture, rgba_);
    helicoid_page_post_picture(rgba_.data(), picture.Width(), picture.Height());
}

void PageChannel::PostFrame()
{
    PostPicture();
    frameSent_ = true;
}

void PageChannel::PostProgress(PassKind kind, int done, int total)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("type").String("progress");
    json.Key("pass").String(PassName(kind));
    json.Key("done").Number(done);
    json.Key("total").Number(total);
    json.EndObject();
    Post(json.Text());
}

// The page learns that a pass runs, and what it has locked.
void PageChannel::PassStarted(PassKind)
{
    frameSent_ = false;
    PostState();
}

// A cancelled pass has put back the picture from before it, a fault leaves
// one painted partway: either is posted before the end is.
void PageChannel::PassEnded(PassKind kind, PassEnd end)
{
    // An animation stopped after a frame keeps that frame, so only passEnded is posted. A
    // cancelled pass, a faulted one, or any pass that never posted a frame gets the shown picture
    // posted first.
    const bool lastFrameStands =
        frameSent_ && (end == PassEnd::Finished || end == PassEnd::Stopped);
    if (!lastFrameStands)
        PostPicture();
    JsonWriter json;
    json.BeginObject();
    json.Key("type").String("passEnded");
    json.Key("pass").String(PassName(kind));
    json.Key("end").String(PassEndName(end));
    json.EndObject();
    Post(json.Text());
}

void PageChannel::PictureChanged()
{
    PostPicture();
}

void PageChannel::FaultRaised(const FloatFault& fault)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("type").String("fault");
    json.Key("text").String(MessageText(FaultMessage(fault.kind()), language_));
    json.EndObject();
    Post(json.Text());
}
