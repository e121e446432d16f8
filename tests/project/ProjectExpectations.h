/*
 * Shared checks and a fixture for the project tests. ExpectSameStoredFields compares field by
 * field. ExpectSameRecord adds the untouched flag, for tests that must show a record left exactly
 * as it was. DistinctRecord fills a record whose values a loader must either overwrite or leave
 * alone.
 */
#pragma once

#include "project/Project.h"

#include <gtest/gtest.h>

// Every stored field, one by one so that a mismatch names the field; `untouched` is not stored.
inline void ExpectSameStoredFields(
    const brindlecast::Project& actual, const brindlecast::Project& expected)
{
    EXPECT_EQ(actual.fileName, expected.fileName);
    EXPECT_EQ(actual.actionType, expected.actionType);
    EXPECT_EQ(actual.frameRate, expected.frameRate);
    EXPECT_EQ(actual.imageDelay, expected.imageDelay);
    EXPECT_EQ(actual.link, expected.link);
    EXPECT_EQ(actual.linkTarget, expected.linkTarget);
    EXPECT_EQ(actual.outputName, expected.outputName);
    EXPECT_EQ(actual.images, expected.images);
    EXPECT_EQ(actual.backgroundColor, expected.backgroundColor);
    EXPECT_EQ(actual.browserAnimation, expected.browserAnimation);
    EXPECT_EQ(actual.exactTiming, expected.exactTiming);
    EXPECT_EQ(actual.lossyQuality, expected.lossyQuality);
    EXPECT_EQ(actual.losslessPictures, expected.losslessPictures);
    EXPECT_EQ(actual.stopAtEnd, expected.stopAtEnd);
    EXPECT_EQ(actual.lossyPictures, expected.lossyPictures);
}

inline void ExpectSameRecord(
    const brindlecast::Project& actual, const brindlecast::Project& expected)
{
    ExpectSameStoredFields(actual, expected);
    // untouched is compared here too, since refused and unreadable loads must not clear it either.
    EXPECT_EQ(actual.untouched, expected.untouched);
}

// A record unlike the defaults in every field, to show what an operation left alone.
inline brindlecast::Project DistinctRecord()
{
    brindlecast::Project record;
    record.fileName = "/home/ann/earlier.imx";
    record.actionType = 2;
    record.frameRate = 30;
    record.imageDelay = 5;
    // Cleared here; a test that needs it set turns it back on after the call, as the refusal test
    // does.
    record.untouched = false;
    record.link = "http://earlier.example/";
    record.linkTarget = "_self";
    record.outputName = "/home/ann/earlier.swf";
    record.images = { "/home/ann/one.gif", "/home/ann/two.jpg" };
    record.backgroundColor = 255;
    record.browserAnimation = true;
    record.exactTiming = true;
    record.lossyQuality = 75;
    record.losslessPictures = true;
    record.stopAtEnd = true;
    return record;
}
