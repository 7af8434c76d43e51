/*
 * Computes the numbers of a two-group linear discriminant analysis and hands them back through
 * return values and reference parameters, keeping no state between calls. The usual path runs from
 * the covariance matrices through model_matrix, which picks the chosen variables, to the
 * determinants for the equal covariance test and to the inverse for the discriminant function.
 * That inverse has to exist before discriminant_function is called, and the D² it yields is the
 * input of distance_test. Matrices and the model list are addressed from 1, and P values are in
 * percent.
 */
#include "method.h"

#include "cross_products.h"
#include "p_values.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"
#include "two_group_tests.h"

#include <cmath>

namespace kovadisc {

VariableTest test_variable(float n1, float n2, double mean1, double mean2, double sd1, double sd2)
{
    VariableTest r;
    const analyses::TwoGroupTest test = analyses::two_group_test({n1, mean1, sd1}, {n2, mean2, sd2});
    // The untouched result carries P 100, so an untested variable ranks last when variables are
    // compared by P.
    if (!test.tested) return r;
    r.tested = true;
    r.t = test.t;
    r.df = test.df;
    r.p = test.p < 0 ? 0 : test.p;
    return r;
}

// Group covariances over every variable, chosen or not, and the pooled one,
// from the shared kernel of centred cross products.
void covariance_matrices(kova::data::DataSet& group1, kova::data::DataSet& group2, int k, float n1, float n2, float n,
                         kova::Mat<double>& cov1, kova::Mat<double>& cov2, kova::Mat<double>& pooled)
{
    cov1 = kova::Mat<double>(k, k, 0.0);
    cov2 = kova::Mat<double>(k, k, 0.0);
    pooled = kova::Mat<double>(k, k, 0.0);
    const auto fill = [k](kova::data::DataSet& g, kova::Mat<double>& cov) {
        const int samples = g.samples;
        // Columns are pushed from position 0, while the products are read from 1: variable j sits
        // at columns[j - 1] and at sp(j, j).
        std::vector<const float*> columns;
        for (int j = 1; j <= k; ++j) columns.push_back(g.column(j));
        const kova::CentredProducts c = kova::centred_products(samples, columns);
        // Only i <= j is computed and then mirrored, which keeps the matrix exactly symmetric. The
        // divisor is 0 for a group of one sample, hence the checked division.
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= j; ++i)
                cov(i, j) = cov(j, i) = kova::checked_div(c.sp(i, j), static_cast<double>(samples - 1));
    };
    fill(group1, cov1);
    fill(group2, cov2);
    // The weights use the caller's n1 and n2, while the covariances were divided by the group's
    // own samples - 1, so these counts must agree. With 6 and 6 samples this is (5 * cov1 + 5 *
    // cov2) / 10.
    for (int j = 1; j <= k; ++j)
        for (int i = 1; i <= j; ++i)
            pooled(i, j) = pooled(j, i) = ((n1 - 1) * cov1(i, j) + (n2 - 1) * cov2(i, j)) / (n - 2);
}

kova::Mat<double> model_matrix(const kova::Mat<double>& cov, const std::vector<int16_t>& model, int q, int skip)
{
    const int size = q - (skip > 0 ? 1 : 0);
    kova::Mat<double> m(size, size, 0.0);
    // r and c count places in the result, i and j places in the model. With q = 3 and skip = 2,
    // positions 1 and 3 land in rows and columns 1 and 2. model[0] is never read.
    for (int i = 1, r = 1; i <= q; ++i) {
        if (i == skip) continue;
        for (int j = 1, c = 1; j <= q; ++j) {
            if (j == skip) continue;
            m(r, c++) = cov(model[static_cast<size_t>(i)], model[static_cast<size_t>(j)]);
        }
        ++r;
    }
    return m;
}

bool determinant_of_work(kova::Mat<double>& w, int n, double& determinant)
{
    double d = 1;
    // The product of the pivots is the determinant. For rows (2, 1) and (4, 3) the factor is 2,
    // the second pivot becomes 3 - 2 * 1 = 1, and the result is 2. The last pivot is not tested
    // here: when it is 0 the function returns true with determinant 0, so a caller must look at
    // the value before taking its logarithm.
    for (int j = 1; j <= n - 1; ++j) {
        d *= w(j, j);
        if (w(j, j) == 0 || !std::isfinite(d)) return false;
        for (int i = j + 1; i <= n; ++i) {
            const double f = w(i, j) / w(j, j);
            if (!std::isfinite(f)) return false;
            for (int c = j; c <= n; ++c) {
                w(i, c) -= f * w(j, c);
                if (!std::isfinite(w(i, c))) return false;
            }
        }
    }
    determinant = d * w(n, n);
    return std::isfinite(determinant);
}

bool invert_model_matrix(const kova::Mat<double>& a, int n, kova::Mat<double>& inverse)
{
    // The copy cuts out exactly n x n, so `a` may be larger, and it stays unchanged.
    kova::Mat<double> block(n, n);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) block(i, j) = a(i, j);
    return analyses::symmetric_inverse(block, inverse);
}

CovarianceTest equal_covariance_test(int q, float n1, float n2, float n, double log_det1, double log_det2,
                                     double log_det)
{
    CovarianceTest r;
    // As n = n1 + n2, the three weights cancel: a scale factor common to the matrices adds the
    // same amount to the three logarithms and drops out of M.
    const double m = (n - 2.0) * log_det - (n1 - 1.0) * log_det1 - (n2 - 1.0) * log_det2;
    // For q = 2 and groups of 6 and 6: (0.2 + 0.2 - 0.1) * 13 / 18, about 0.217, so chi-square is
    // about 0.783 of M.
    const double c = (1.0 / (n1 - 1) + 1.0 / (n2 - 1) - 1.0 / (n - 2)) * (2.0 * q * q + 3 * q - 1) / (6.0 * q + 6);
    r.chi = m * (1 - c);
    r.df = static_cast<float>(q * (q + 1) / 2);
    r.p = analyses::chi_square_p(static_cast<float>(r.chi), r.df);
    if (r.p < 0) r.p = 0;
    return r;
}

namespace {

// Turns a model position into a variable number. Means and the pooled matrix go by variable
// number, the inverse and the coefficients by position.
int variable(const FunctionInput& in, int i) { return in.model[static_cast<size_t>(i)]; }

// D² of the model without position j. With W the inverse of the whole
// pooled model matrix and d the mean differences, leaving the variable out
// lowers D² by (W d)_j^2 / W(j, j), where -(W d)_j is its coefficient: one
// step, where inverting the reduced matrix for each variable takes p^4
// operations. Without a usable W(j, j) the reduced pooled matrix is
// inverted; false when it is singular.
bool d2_without(const FunctionInput& in, const DiscriminantFunction& out, int j, double& d2j)
{
    d2j = 0;
    // Without its single variable the model separates nothing, so D² is 0.
    if (in.q == 1) return true;
    // Reads the coefficient and D² already stored in `out`, so both must be final before this
    // call. With D² 3.4125, a coefficient of 1.8557 and W(j, j) 1.784, the result is 3.4125 -
    // 1.9303 = 1.4822.
    const double wjj = in.work(j, j), wd = -out.coefficient(j);
    if (wjj > 0 && std::isfinite(wjj) && std::isfinite(wd)) {
        d2j = out.d2 - wd * wd / wjj;
        return true;
    }
    kova::Mat<double> inverse;
    if (!invert_model_matrix(model_matrix(in.pooled, in.model, in.q, j), in.q - 1, inverse)) return false;
    double sum = 0;
    // r and s skip position j just as model_matrix does, so they match the rows and columns of the
    // reduced inverse.
    for (int i = 1, r = 1; i <= in.q; ++i) {
        if (i == j) continue;
        for (int l = 1, s = 1; l <= in.q; ++l) {
            if (l == j) continue;
            sum += inverse(r, s++) * in.mean_difference(variable(in, i)) * in.mean_difference(variable(in, l));
        }
        ++r;
    }
    d2j = sum;
    return true;
}

}  // namespace

// `out` is passed by value but holds references, so the results reach the caller's vectors and D².
bool discriminant_function(const FunctionInput& in, int first, DiscriminantFunction out)
{
    const int q = in.q;
    out.coefficient.redim(q);
    out.d2_without.redim(q);
    out.coef_t.redim(q);
    out.coef_p.redim(q);
    out.d2 = 0;
    // D² is d'Wd, and the constant is the midpoint of the two means times W d. With coefficients
    // -W d the function is therefore 0 midway between the groups, D² / 2 at the mean of group 2
    // and -D² / 2 at that of group 1.
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) {
            const double dd = in.mean_difference(variable(in, j));
            out.d2 += in.work(i, j) * in.mean_difference(variable(in, i)) * dd;
            out.coefficient(0) += (in.mean1(variable(in, i)) + in.mean2(variable(in, i))) / 2 * in.work(i, j) * dd;
        }
    for (int j = 1; j <= q; ++j) {
        double sum = 0;
        for (int i = 1; i <= q; ++i) sum += in.work(j, i) * in.mean_difference(variable(in, i));
        out.coefficient(j) = kova::checked(-sum);
    }
    kova::checked(out.d2);
    const double total = in.n, n1n2 = static_cast<double>(in.n1) * in.n2;
    const float df = in.n - static_cast<float>(q) - 1;
    for (int j = first; j <= q; ++j) {
        if (!d2_without(in, out, j, out.d2_without(j))) return false;
        // With n = 12, groups of 6, q = 2, D² 3.4125 and 1.4822 without the variable: 9 * 36 *
        // 1.9303 / (120 + 36 * 1.4822) is about 3.608, and t about 1.899. The absolute value keeps
        // a difference that rounding made slightly negative from failing in the root.
        const double t = kova::checked_sqrt(std::fabs(kova::checked_div(
            df * n1n2 * (out.d2 - out.d2_without(j)), total * (total - 2) + n1n2 * out.d2_without(j))));
        // The root has lost the sign, so t takes that of its coefficient; P is computed from the
        // unsigned t.
        out.coef_t(j) = out.coefficient(j) < 0 ? -t : t;
        out.coef_p(j) = analyses::t_test_p(static_cast<float>(t), df);
    }
    return true;
}

DistanceTest distance_test(double d2, int q, float n1, float n2, float n)
{
    DistanceTest r;
    r.df2 = n - static_cast<float>(q) - 1;
    // For D² 3.4125, q = 2 and groups of 6: F = 9 * 36 * 3.4125 / (2 * 12 * 10), about 4.607, and
    // T² = 3.4125 * 36 / 12, about 10.24.
    r.f = kova::checked(
        kova::checked_div(r.df2 * static_cast<double>(n1) * n2 * d2, q * static_cast<double>(n) * (n - 2.0)));
    r.t2 = kova::checked(d2 * n1 * n2 / n);
    r.p = analyses::f_test_p(kova::checked(static_cast<float>(r.f)), static_cast<float>(q), r.df2);
    if (r.p < 0) r.p = 0;
    return r;
}

int calibrate_deciles(Decile (&deciles)[11], int size, double observed_total, double expected_total)
{
    int passes = 0;
    // Starting at 2 forces the first pass. A pass with one capped decile or none ends the loop,
    // even if the cap leaves the total a little short.
    int capped = 2;
    while (capped > 1 && passes < kCalibrationPasses) {
        ++passes;
        // From the second pass on, the divisor is the total after capping, so what the caps cut
        // off is spread by the next scaling.
        const double ratio = observed_total / expected_total;
        expected_total = 0;
        capped = 0;
        for (int i = 1; i <= 10; ++i) {
            Decile& d = deciles[i];
            d.expected = static_cast<float>(ratio * d.expected);
            if (d.expected > size) {
                // The cap grows slightly with i, so capped deciles keep their ascending order:
                // with size 7, decile 3 gets 0.99979 * 7 and decile 10 gets 7 itself.
                d.expected = (1 - 0.00003f * static_cast<float>(10 - i)) * static_cast<float>(size);
                ++capped;
            }
            expected_total += d.expected;
        }
    }
    for (int i = 1; i <= 10; ++i) deciles[i].mean = deciles[i].expected / static_cast<float>(size);
    return passes;
}

}  // namespace kovadisc
