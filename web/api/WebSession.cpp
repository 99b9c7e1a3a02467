/*
 * Start-up drawing runs with the page muted; Announce later unmutes it and posts state and
 * picture.
 */
#include "WebSession.h"

#include <utility>

WebSession::WebSession(MessageLanguage language)
    : page_(workbench_, language), host_(workbench_, page_)
{
    page_.Mute(true);
    workbench_.Draw();
    workbench_.MakeStartingPoint();
}

void WebSession::Announce()
{
    page_.Mute(false);
    page_.PostState();
    page_.PostPicture();
}

const char* WebSession::Result(std::string text)
{
    // Held in result_ so the returned pointer stays valid after return.
    result_ = std::move(text);
    return result_.c_str();
}
