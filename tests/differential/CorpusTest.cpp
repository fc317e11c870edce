// Checks the conversions against a corpus of exactly answered cases made on another build:
// this is how the Windows C runtime underneath the conversions is checked.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "calc/FloatEnvironment.h"
#include "tests/differential/ConversionCase.h"

namespace {

std::string corpusPath;

TEST(Corpus, EveryCaseConvertsAsExpected) {
  std::ifstream corpus(corpusPath, std::ios::binary);
  ASSERT_TRUE(corpus) << "cannot open the corpus " << corpusPath;
  std::string line;
  std::string seedLine;
  std::getline(corpus, seedLine);
  int readings = 0;
  int writings = 0;
  while (std::getline(corpus, line)) {
    const auto c = ParseCorpusLine(line);
    if (const auto* reading = std::get_if<ReadingCase>(&c)) {
      ASSERT_EQ(CheckReading(*reading), "") << seedLine;
      ++readings;
    } else {
      ASSERT_EQ(CheckWriting(std::get<WritingCase>(c)), "") << seedLine;
      ++writings;
    }
  }
  EXPECT_GT(readings, 0) << "no reading cases in " << corpusPath;
  EXPECT_GT(writings, 0) << "no writing cases in " << corpusPath;
}

}  // namespace

int main(int argc, char** argv) {
  SetArithmeticEnvironment();
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::cerr << "usage: conversion_corpus_tests CORPUS\n";
    return 2;
  }
  corpusPath = argv[1];
  return RUN_ALL_TESTS();
}
