// The job screens shared by the banks, inns and taverns: the offer, the
// check, the hours of work and the pay.
#include "trade/job_screens.h"

#include <string>
#include <vector>

#include "shell/game_frames.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "trade/jobs.h"
#include "world/work_hours_screens.h"

namespace {

// What the drawers below show; set for the one offer on screen.
JobPlace shownPlace = JobPlace::bank;
const JobRecord* shownJob = nullptr;
const JobOfferRecord* shownOffer = nullptr;

void drawNoOpening() {
    drawText(7, 0, "I'm sorry but there are no");
    drawCentredLinesFrom(shownPlace == JobPlace::bank ? 2 : 1, "job openings at the moment.");
    drawCentredLinesFrom(9, pressAKeyFooter);
}

void drawOffer() {
    drawCentredLinesFrom(0, "We have an opening for a " + shownJob->title);
    drawCentredLinesFrom(1, "for " + formatInt(shownOffer->hours) + " hours at " +
                                formatInt(shownOffer->payPerHour) + " coppers per hour.");
    drawCentredLinesFrom(3, "Would you like to apply?");
    drawYesNoLine(TextArea::lower, centredColumn, 5);
}

std::string refusalText(const JobRecord& job) {
    const std::string first = job.statName == "Alignment" ? "You are not righteous enough"
                                                          : "You will need more " + job.statName;
    return first + "@to get the job.";
}

} // namespace

void runJobOffer(const JobRecord (&jobs)[3], JobOfferRecord& offer, JobPlace place) {
    // The taverns' song plays on under the job screens, and like every
    // tavern screen they take no answer from the window being closed.
    const bool atTavern = place == JobPlace::tavern;
    const FrameStarter frame = atTavern ? beginTavernSongFrame : beginLocationFrame;
    const std::vector<std::string> ignored =
        atTavern ? std::vector<std::string>{"QUIT"} : std::vector<std::string>{};
    shownPlace = place;
    shownJob = offeredJob(jobs, offer);
    shownOffer = &offer;
    if (shownJob == nullptr) {
        waitForAnyKey(frame, drawNoOpening, ignored);
        return;
    }
    if (!askYesNo(frame, drawOffer)) {
        return;
    }
    if (!meetsJobMinimum(*shownJob)) {
        showUntilAnyKey(frame, 0, refusalText(*shownJob), pressAKeyFooter, ignored);
        return;
    }
    // No work is done for pay the purse could not hold; the offer stays.
    if (!canTakeJobPay(offer)) {
        showUntilAnyKey(frame, 1, "Your purse could not hold@the pay for this job.",
                        pressAKeyFooter, ignored);
        return;
    }
    const std::int32_t total = jobTotalPay(offer);
    workHours(frame, 2, "WORKING", offer.hours);
    showUntilAnyKey(frame, 2,
                    "The job is completed.@You have earned " + formatInt(total) + " coppers.",
                    pressAKeyFooter, ignored);
    payForJob(offer, total);
}
