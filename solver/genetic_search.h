// The genetic method of several independent variables: a population of
// points of the unit cube of the limits, each parameter coded as decimal
// digits, parents chosen by a roulette wheel on their ranks, one- and
// two-point crossover, uniform mutation at a rate that follows the spread of
// fitness, and full generational replacement that keeps the best.  The
// fitness is ObjectiveAtUnitPoint, which the search maximises.
#pragma once

#include <array>
#include <vector>

#include "solver/minmax_run_state.h"

namespace zol {

inline constexpr int MaxGeneticParameters = 20;
inline constexpr int MaxPopulation = 256;
inline constexpr int MaxGeneDigits = 6;

// The twelve control values; a negative entry takes its default.
enum GeneticControl {
  CtrlPopulation,
  CtrlGenerations,
  CtrlDigits,
  CtrlCrossover,
  CtrlMutationMode,
  CtrlMutationRate,
  CtrlMinMutationRate,
  CtrlMaxMutationRate,
  CtrlFitnessDifferential,
  CtrlReproductionPlan,
  CtrlElitism,
  CtrlVerbosity,
  GeneticControlCount
};
using GeneticControls = std::array<Extended, GeneticControlCount>;

// The controls as the search uses them.
struct GeneticSetup {
  int np = 0, ngen = 0, nd = 0;
  Extended pcross = 0, pmut = 0, pmutmn = 0, pmutmx = 0, fdif = 0;
  int imut = 0, irep = 0, ielite = 0, verbosity = 0;
};

// Defaults for the negative entries, the counts rounded; status := 0.
GeneticSetup SetGeneticControls(const GeneticControls& controls, int& status);

// One individual's parameters, 1..n.
using Phenotype = MinMaxPoint;
using Chromosome = std::vector<int>;  // genes 1..n * nd (entry 0 unused)

struct Population {
  std::vector<Phenotype> individual;  // 1..np
  std::vector<Extended> fitness;      // 1..np
  std::vector<int> order;             // ascending fitness: order[1] the least fit
  std::vector<int> rank;              // 1 the fittest
};

// Sorts the indices 1..count of index into ascending value order.
void IndexSort(const std::vector<Extended>& value, int count, std::vector<int>& index);
// Orders the population and gives the fittest rank 1.
void RankPopulation(Population& p, int np);
// A parent by the roulette wheel on ranks.
int SelectParent(const Population& p, int np, Extended fdif);

void EncodeGenes(const Phenotype& ph, int n, int nd, Chromosome& genes);
void DecodeGenes(const Chromosome& genes, int n, int nd, Phenotype& ph);
void CrossGenes(Chromosome& a, Chromosome& b, int n, int nd, Extended pcross);
void MutateGenes(Chromosome& genes, int n, int nd, Extended pmut);
// The two offspring of pair k take places 2k - 1 and 2k of the new population.
void GenerationalReplace(std::vector<Phenotype>& next, int k, const Phenotype& first,
                         const Phenotype& second);
// The new population replaces the old, its first place keeping the old best
// when the offspring there is worse; every individual is evaluated.
void ReplacePopulation(Population& p, std::vector<Phenotype>& next, int np);
// Raises pmut by 1.5 while the best and the median fitness are close, lowers
// it while they are far apart.
void AdjustMutationRate(const Population& p, int np, Extended& pmut, Extended pmutmn,
                        Extended pmutmx);

// Runs the search from start (in the unit cube) and writes the best
// individual back into it; answers its fitness.  Status -1 (and ErrorState
// 100) when the sizes exceed the limits.
Extended GeneticSearch(int n, const GeneticControls& controls, MinMaxPoint& start, int& status);

// The genetic method as the Min/Max driver runs it: the controls from
// MinMaxSettings, the start from the variables' values.
void GeneticMethodSearch(int n);

}  // namespace zol
