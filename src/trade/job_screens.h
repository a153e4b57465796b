// The job screens, from the place's menu back to it: the no-opening screen,
// or the offer, the check, the hours worked and the pay.
#pragma once

#include "trade/jobs.h"

// Which kind of place offers the job: it picks the frame start and where
// the no-opening line stands.
enum class JobPlace { bank, inn, tavern };

void runJobOffer(const JobRecord (&jobs)[3], JobOfferRecord& offer, JobPlace place);
