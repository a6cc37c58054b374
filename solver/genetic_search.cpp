/*
 * Maximises an objective over the unit cube by evolving a population. GeneticMethodSearch turns
 * the settings and the variables' values into controls and a start point; GeneticSearch then runs
 * the generations, in which pairs of parents are written as digits, crossed, mutated and decoded
 * before the population is replaced. Parent choice, the survival of the best and the mutation rate
 * all read the order or rank that RankPopulation sets, so it must run after the fitness values
 * change. Individuals, parameters and genes count from 1.
 */
#include "solver/genetic_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "solver/minmax_objective.h"
#include "solver/random_values.h"

namespace zol {

namespace {

// Stretches shorter than this are sorted by straight insertion.
constexpr int InsertionStretch = 11;
constexpr Extended MutationFactor = 1.5L;
constexpr Extended CloseFitness = 0.05L, DistantFitness = 0.25L;
constexpr Extended MutationPositions = 8, HighestMutationRate = 0.7L;

// Real to integer conversions round to the nearest, halves to even.
int Round(Extended x) { return static_cast<int>(std::lrint(x)); }

// Zero is a setting of its own, not a request for the default: a crossover rate of 0 turns
// crossover off.
Extended ControlOr(const GeneticControls& c, int k, Extended fallback) {
  return c[k] < 0 ? fallback : c[k];
}

int IntPowerOfTen(int digits) {
  int p = 1;
  for (int k = 0; k < digits; ++k) p *= 10;
  return p;
}

// Sorts index[lo..hi] by the values it points at; value itself stays as it is. Testing i >= lo
// first keeps the scan from reading before the stretch.
void InsertionSort(const std::vector<Extended>& value, std::vector<int>& index, int lo, int hi) {
  for (int j = lo + 1; j <= hi; ++j) {
    const int moving = index[j];
    int i = j - 1;
    for (; i >= lo && value[index[i]] > value[moving]; --i) index[i + 1] = index[i];
    index[i + 1] = moving;
  }
}

void QuickSort(const std::vector<Extended>& value, std::vector<int>& index, int lo, int hi) {
  while (hi - lo >= InsertionStretch) {
    // The median of the first, middle and last entries is the pivot.
    const int mid = (lo + hi) / 2;
    auto less = [&](int a, int b) { return value[index[a]] < value[index[b]]; };
    // After these three swaps the first entry is no greater than the pivot and the last no
    // smaller, so the inner scans below stop inside the stretch without a bounds test.
    if (less(mid, lo)) std::swap(index[mid], index[lo]);
    if (less(hi, lo)) std::swap(index[hi], index[lo]);
    if (less(hi, mid)) std::swap(index[hi], index[mid]);
    const Extended pivot = value[index[mid]];
    int i = lo, j = hi;
    while (i <= j) {
      while (value[index[i]] < pivot) ++i;
      while (value[index[j]] > pivot) --j;
      if (i <= j) std::swap(index[i++], index[j--]);
    }
    // Recurse into the shorter stretch, loop on the longer.
    if (j - lo < hi - i) {
      // The shorter side holds at most about half the entries, which keeps the recursion depth
      // logarithmic even when the splits are uneven.
      QuickSort(value, index, lo, j);
      lo = i;
    } else {
      QuickSort(value, index, i, hi);
      hi = j;
    }
  }
  InsertionSort(value, index, lo, hi);
}

// The fitness of an individual: the objective in the unit cube.
Extended Evaluate(const Phenotype& ph) { return ObjectiveAtUnitPoint(ph); }

}  // namespace

GeneticSetup SetGeneticControls(const GeneticControls& c, int& status) {
  GeneticSetup s;
  s.np = Round(ControlOr(c, CtrlPopulation, 100));
  s.ngen = Round(ControlOr(c, CtrlGenerations, 500));
  s.nd = Round(ControlOr(c, CtrlDigits, 6));
  s.pcross = ControlOr(c, CtrlCrossover, 0.85L);
  s.imut = Round(ControlOr(c, CtrlMutationMode, 2));
  s.pmut = ControlOr(c, CtrlMutationRate, 0.005L);
  s.pmutmn = ControlOr(c, CtrlMinMutationRate, 0.0005L);
  s.pmutmx = ControlOr(c, CtrlMaxMutationRate, 0.25L);
  s.fdif = ControlOr(c, CtrlFitnessDifferential, 1);
  s.irep = Round(ControlOr(c, CtrlReproductionPlan, 1));
  s.ielite = Round(ControlOr(c, CtrlElitism, 1));
  s.verbosity = Round(ControlOr(c, CtrlVerbosity, 0));
  status = 0;
  return s;
}

void IndexSort(const std::vector<Extended>& value, int count, std::vector<int>& index) {
  index.assign(count + 1, 0);
  for (int i = 1; i <= count; ++i) index[i] = i;
  if (count > 1) QuickSort(value, index, 1, count);
}

void RankPopulation(Population& p, int np) {
  IndexSort(p.fitness, np, p.order);
  p.rank.assign(np + 1, 0);
  for (int i = 1; i <= np; ++i) p.rank[p.order[i]] = np - i + 1;
}

// An individual's slice of the wheel is (np + 1) + fdif * (np + 1 - 2 * rank). The fdif parts
// cancel over all ranks, so the slices sum to np * (np + 1), the range of dice, whatever fdif is.
// With np = 4 and fdif = 1, ranks 1 to 4 get 8, 6, 4 and 2 of 20; with fdif = 0 each gets 5.
int SelectParent(const Population& p, int np, Extended fdif) {
  const Extended dice = RandomFraction() * np * (np + 1);
  Extended sum = 0;
  for (int i = 1; i <= np; ++i) {
    sum += (np + 1) + fdif * (np + 1 - 2 * p.rank[i]);
    if (sum >= dice) return i;
  }
  return np;
}

void EncodeGenes(const Phenotype& ph, int n, int nd, Chromosome& genes) {
  const int scale = IntPowerOfTen(nd);
  genes.assign(n * nd + 1, 0);
  for (int i = 1; i <= n; ++i) {
    // A parameter of 1 keeps its nd digits at their largest rather than
    // losing the digit above them and turning into 0.
    int ip = std::clamp(Round(ph[i] * scale), 0, scale - 1);
    // The last digit is split off first, so the genes run from the most significant: 0.37 with nd
    // = 2 becomes 37, stored as 3 and 7.
    for (int j = nd; j >= 1; --j) {
      genes[(i - 1) * nd + j] = ip % 10;
      ip /= 10;
    }
  }
}

// Only nd digits survive the round trip, so even a child with untouched genes can differ from its
// parent: 1/3 with nd = 2 comes back as 0.33.
void DecodeGenes(const Chromosome& genes, int n, int nd, Phenotype& ph) {
  const Extended scale = IntPowerOfTen(nd);
  for (int i = 1; i <= n; ++i) {
    Extended ip = 0;
    for (int j = 1; j <= nd; ++j) ip = 10 * ip + genes[(i - 1) * nd + j];
    ph[i] = ip / scale;
  }
}

void CrossGenes(Chromosome& a, Chromosome& b, int n, int nd, Extended pcross) {
  if (RandomFraction() >= pcross) return;
  const int length = n * nd;
  int start = Round(RandomFraction() * length) + 1;
  int end = length;
  // About half of the crossings exchange the whole tail from start; the others exchange the
  // stretch between two points, put in order first. A cut can fall between the digits of one
  // parameter and give a child a value that neither parent had.
  if (RandomFraction() >= 0.5L) {
    end = Round(RandomFraction() * length) + 1;
    if (end < start) std::swap(start, end);
  }
  // A point rounded beyond the last gene exchanges nothing past it.
  end = std::min(end, length);
  for (int k = start; k <= end; ++k) std::swap(a[k], b[k]);
}

void MutateGenes(Chromosome& genes, int n, int nd, Extended pmut) {
  for (int k = 1; k <= n * nd; ++k)
    if (RandomFraction() < pmut) genes[k] = Round(10 * RandomFraction());
}

void GenerationalReplace(std::vector<Phenotype>& next, int k, const Phenotype& first,
                         const Phenotype& second) {
  next[2 * k - 1] = first;
  next[2 * k] = second;
}

void ReplacePopulation(Population& p, std::vector<Phenotype>& next, int np) {
  // p.order still describes the old population, so its best must be carried over before the loop
  // overwrites individual and fitness. On a tie the offspring stays.
  const int best = p.order[np];
  if (Evaluate(next[1]) < p.fitness[best]) next[1] = p.individual[best];
  for (int i = 1; i <= np; ++i) {
    p.individual[i] = next[i];
    p.fitness[i] = Evaluate(p.individual[i]);
  }
  RankPopulation(p, np);
}

void AdjustMutationRate(const Population& p, int np, Extended& pmut, Extended pmutmn,
                        Extended pmutmx) {
  // order is ascending, so these are the best and roughly the median. With 1.0 and 0.95, d is
  // about 0.026 and a rate of 0.005 rises to 0.0075, if pmutmx allows; with 1.0 and 0.5, d is
  // about 0.33 and the rate falls. Between the two thresholds it stays.
  const Extended f1 = p.fitness[p.order[np]];
  const Extended f2 = p.fitness[p.order[np / 2 > 0 ? np / 2 : 1]];
  // Signed objectives can sum to nothing or less: no measure of spread then.
  if (!(f1 + f2 > 0)) return;
  const Extended d = std::fabs(f1 - f2) / (f1 + f2);
  if (d <= CloseFitness)
    pmut = std::min(pmut * MutationFactor, pmutmx);
  else if (d >= DistantFitness)
    pmut = std::max(pmut / MutationFactor, pmutmn);
}

Extended GeneticSearch(int n, const GeneticControls& controls, MinMaxPoint& start, int& status) {
  GeneticSetup g = SetGeneticControls(controls, status);
  if (n > MaxGeneticParameters || g.np > MaxPopulation || g.nd > MaxGeneDigits) {
    // The text stands alone, without a message number.
    SetPreparedError(GetMessageText(ErrGeneticSizesTooLarge));
    status = -1;
    return 0;
  }
  // An empty population, as a macro can type it, still holds the start point.
  g.np = std::max(g.np, 1);
  Population p;
  p.individual.assign(g.np + 1, Phenotype{});
  p.fitness.assign(g.np + 1, 0);
  p.individual[1] = start;
  for (int i = 2; i <= g.np; ++i)
    for (int j = 1; j <= n; ++j) p.individual[i][j] = RandomFraction();
  for (int i = 1; i <= g.np && ErrorState < 1; ++i) p.fitness[i] = Evaluate(p.individual[i]);
  GenerationNo = 0;
  RankPopulation(p, g.np);

  std::vector<Phenotype> next;
  Chromosome genes1, genes2;
  int done = 0;
  for (int generation = 1; generation <= g.ngen && !CancelFlag; ++generation) {
    GenerationNo = generation;
    // An odd population's last place keeps its previous occupant.
    next = p.individual;
    for (int k = 1; k <= g.np / 2; ++k) {
      const int first = SelectParent(p, g.np, g.fdif);
      // The parents of a pair must differ. A population of 1 forms no pairs, so the redraw below
      // has a second individual to find.
      int second = SelectParent(p, g.np, g.fdif);
      while (second == first) second = SelectParent(p, g.np, g.fdif);
      EncodeGenes(p.individual[first], n, g.nd, genes1);
      EncodeGenes(p.individual[second], n, g.nd, genes2);
      CrossGenes(genes1, genes2, n, g.nd, g.pcross);
      MutateGenes(genes1, n, g.nd, g.pmut);
      MutateGenes(genes2, n, g.nd, g.pmut);
      Phenotype child1{}, child2{};
      DecodeGenes(genes1, n, g.nd, child1);
      DecodeGenes(genes2, n, g.nd, child2);
      GenerationalReplace(next, k, child1, child2);
    }
    ReplacePopulation(p, next, g.np);
    AdjustMutationRate(p, g.np, g.pmut, g.pmutmn, g.pmutmx);
    done = generation;
  }
  const int best = p.order[g.np];
  for (int j = 1; j <= n; ++j) start[j] = p.individual[best][j];
  MinMaxSettings.GenerationsDone = done;
  // ReplacePopulation evaluates the individuals in turn, so this makes the best point the last one
  // evaluated.
  if (ErrorState < 1) Evaluate(start);
  return p.fitness[best];
}

void GeneticMethodSearch(int n) {
  const MinMaxSettingsRec& s = MinMaxSettings;
  GeneticControls controls;
  controls.fill(-1);
  // A negative entry would select the default, so the absolute value makes the setting count
  // whatever its sign.
  controls[CtrlPopulation] = std::abs(s.Individuals);
  controls[CtrlGenerations] = std::abs(s.Generations);
  // A non-zero position sets the ceiling as a share of 0.7: position 4 of 8 gives 0.35.
  controls[CtrlMaxMutationRate] =
      s.MutationPosition == 0 ? std::fabs(s.MaxMutationRate)
                              : s.MutationPosition / MutationPositions * HighestMutationRate;
  MinMaxPoint start{};
  for (int i = 1; i <= n; ++i) {
    const VariableRec& v = IndependentVariable(i);
    // A value of 15 between limits 10 and 20 starts at 0.5. Equal or reversed limits start at 0,
    // which also avoids a division by zero.
    start[i] = v.Upper > v.Lower ? (v.Value - v.Lower) / (v.Upper - v.Lower) : 0;
  }
  GeneticSearch(n, controls, start, GeneticStatus);
}

}  // namespace zol
