#pragma once

#include "platform/Node.h"
#include "platform/Runtime.h"

class Shell;

/// Every audio event with its choice of sounds, on pages that slide sideways. A click opens the sound picker.
class AudioMasterEventList : public platform::Node {
public:
    /// It shows from 5 above its position to 229 below.
    AudioMasterEventList(Shell& app, double left, double top, double pageWidth);

    /// At once, without sliding.
    void showFirstPage();
    void showNextPage() { currentPage_ = currentPage_ % maxPage_ + 1; }
    void showPreviousPage() { currentPage_ = currentPage_ > 1 ? currentPage_ - 1 : maxPage_; }

private:
    void slide();

    double pageWidth_;
    Node& pages_;
    int currentPage_ = 1;
    int maxPage_ = 0;
    platform::Millis previousFrame_;
    platform::Listener frames_;
};
