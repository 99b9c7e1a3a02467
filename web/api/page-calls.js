// The calls the core makes to the JavaScript that runs it (PageCalls.h).
// Each goes to Module.page, which the worker (worker.js) or a test gives
// when it creates the module:
//   post(text)                    a message to the page, as JSON text
//   picture(rgba, width, height)  the picture: a Uint8Array view of the
//                                 module's memory, valid only during the call
//   wait(milliseconds)            waits, waking early on a stop
//   stopRequested()               true once the page asked for a stop
//   clearStop()                   forgets that request
mergeInto(LibraryManager.library, {
    helicoid_page_post: function (json) {
        Module["page"]["post"](UTF8ToString(json));
    },
    helicoid_page_post_picture: function (rgba, width, height) {
        Module["page"]["picture"](HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
    },
    helicoid_page_wait: function (milliseconds) {
        Module["page"]["wait"](milliseconds);
    },
    helicoid_page_stop_requested: function () {
        return Module["page"]["stopRequested"]() ? 1 : 0;
    },
    helicoid_page_clear_stop: function () {
        Module["page"]["clearStop"]();
    },
});
