#pragma once

#include "MovieTestSupport.h"
#include "RecordingHost.h"
#include "project/TBrindlecast.h"

#include <gtest/gtest.h>

// A packing mode run in a folder of its own, which also serves as the output folder.
class PackingModeTest : public ::testing::Test
{
protected:
    PackingModeTest() { host.outputFolder = folder.withSlash(); }

    TempFolder folder;
    RecordingHost host;
    brindlecast::TBrindlecast project;
};
