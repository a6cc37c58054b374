// The steps of the genetic method on small hand-made populations.
#include "solver/genetic_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "solver/random_values.h"

namespace zol {
namespace {

TEST(GeneticSteps, GenesEncodeDigitsAndDecodeBack) {
  Phenotype ph{};
  ph[1] = 0.123456L;
  ph[2] = 1;          // the upper limit keeps its place
  ph[3] = 1 - 4E-7L;  // within 5E-7 of it
  Chromosome genes;
  EncodeGenes(ph, 3, 6, genes);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}), genes);
  Phenotype back{};
  DecodeGenes(genes, 3, 6, back);
  EXPECT_NEAR(0.123456L, back[1], 1E-18L);
  EXPECT_NEAR(0.999999L, back[2], 1E-18L);

  // A mutated gene of 10 decodes above 1.
  genes[7] = 10;
  DecodeGenes(genes, 3, 6, back);
  EXPECT_GT(back[2], 1);
}

TEST(GeneticSteps, MutatedGenesTakeTheValuesZeroToTen) {
  SetRandomSeed(7);
  std::array<int, 11> seen{};
  for (int round = 0; round < 50; ++round) {
    Chromosome genes(2 * 6 + 1, 5);
    MutateGenes(genes, 2, 6, 1);
    for (size_t k = 1; k < genes.size(); ++k) {
      ASSERT_GE(genes[k], 0);
      ASSERT_LE(genes[k], 10);
      ++seen[genes[k]];
    }
  }
  for (int digit = 0; digit <= 10; ++digit) EXPECT_GT(seen[digit], 0) << digit;
  Chromosome untouched(13, 5);
  MutateGenes(untouched, 2, 6, 0);
  EXPECT_EQ(Chromosome(13, 5), untouched);
}

TEST(GeneticSteps, CrossoverExchangesOneStretchOfGenes) {
  SetRandomSeed(3);
  for (int round = 0; round < 200; ++round) {
    Chromosome a(13, 1), b(13, 2);
    CrossGenes(a, b, 2, 6, 1);
    // What a lost b gained, in one unbroken stretch.
    int switches = 0;
    for (int k = 1; k <= 12; ++k) {
      ASSERT_EQ(3, a[k] + b[k]);
      if (k > 1 && a[k] != a[k - 1]) ++switches;
    }
    EXPECT_LE(switches, 2);
  }
}

Population Ranked(const std::vector<Extended>& fitness) {
  Population p;
  const int np = static_cast<int>(fitness.size());
  p.individual.assign(np + 1, Phenotype{});
  p.fitness = {0};
  p.fitness.insert(p.fitness.end(), fitness.begin(), fitness.end());
  RankPopulation(p, np);
  return p;
}

TEST(GeneticSteps, TheFittestHasRankOneAndIsChosenMostOften) {
  const Population p = Ranked({-3, 5, 1, -7});
  EXPECT_EQ((std::vector<int>{0, 3, 1, 2, 4}), p.rank);
  // Weights (np + 1) + (np + 1 - 2 rank) of 20: 8, 6, 4 and 2 by rank.
  SetRandomSeed(11);
  std::array<int, 5> chosen{};
  const int draws = 20000;
  for (int k = 0; k < draws; ++k) ++chosen[SelectParent(p, 4, 1)];
  const std::array<Extended, 5> share{0, 0.2L, 0.4L, 0.3L, 0.1L};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(share[i], Extended(chosen[i]) / draws, 0.015L) << i;

  // A long population goes through the quicksort.
  std::vector<Extended> many;
  for (int k = 0; k < 100; ++k) many.push_back((k * 37) % 101);
  const Population big = Ranked(many);
  for (int i = 2; i <= 100; ++i)
    EXPECT_LE(big.fitness[big.order[i - 1]], big.fitness[big.order[i]]);
  EXPECT_EQ(1, big.rank[big.order[100]]);

  // Many equal fitnesses (failed trials share one penalty) sort as well,
  // and every rank is given once.
  std::vector<Extended> ties;
  for (int k = 0; k < 256; ++k) ties.push_back((k * 7) % 3);
  const Population tied = Ranked(ties);
  std::vector<int> ranks(tied.rank.begin() + 1, tied.rank.end());
  std::sort(ranks.begin(), ranks.end());
  for (int i = 1; i <= 256; ++i) {
    EXPECT_EQ(i, ranks[i - 1]);
    if (i > 1) {
      EXPECT_LE(tied.fitness[tied.order[i - 1]], tied.fitness[tied.order[i]]);
    }
  }
}

TEST(GeneticSteps, MutationRateFollowsTheSpreadOfFitness) {
  struct Case {
    std::vector<Extended> fitness;
    Extended pmut, expected;
  };
  const Case cases[] = {
      {{1, 1.01L, 1.02L, 1.03L}, 0.1L, 0.15L},  // close: times 1.5
      {{1, 1.01L, 1.02L, 1.03L}, 0.2L, 0.25L},  // ... up to pmutmx
      {{1, 2, 3, 10}, 0.003L, 0.002L},          // far apart: divided by 1.5
      {{1, 2, 3, 10}, 0.0006L, 0.0005L},        // ... down to pmutmn
      {{1, 2, 2.5L, 3}, 0.01L, 0.01L},          // between: unchanged
      {{-5, -4, -3, -2}, 0.01L, 0.01L},         // a negative sum: unchanged
      {{-5, 0, 0, 0}, 0.01L, 0.01L},            // a zero sum: unchanged
  };
  for (const Case& c : cases) {
    const Population p = Ranked(c.fitness);
    Extended pmut = c.pmut;
    AdjustMutationRate(p, 4, pmut, 0.0005L, 0.25L);
    EXPECT_NEAR(c.expected, pmut, 1E-18L) << c.pmut;
  }
}

}  // namespace
}  // namespace zol
