// kovatako: the least-squares fit of a model in powers of x, computed in a
// form that keeps its digits when x lies in a narrow range far from 0. The
// powers are formed from x centred on its mean and scaled by its standard
// deviation (z), and each centred power of x is written as its binomial sum
// of centred powers of z; the model's columns are then solved by Householder
// reflections on columns of unit length, never through the normal
// equations, whose condition is the square of the columns' one (G. H. Golub
// and C. F. Van Loan, Matrix Computations, least squares by QR). The
// coefficients come out in the original units of x.
#include "method.h"

#include <algorithm>
#include <cmath>

namespace kovatako {

namespace {

double binomial(int n, int k)
{
    double b = 1;
    for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
    return b;
}

// A column of unit length that lies closer than this to the span of the
// columns before it cannot be told from a combination of them in double
// precision: its coefficient would carry no correct digit.
constexpr double kDependence = 1e-10;

}  // namespace

void form_centred_powers(PolynomialTerms& t)
{
    const int m = t.m;
    double sum = 0;
    for (int i = 1; i <= m; ++i) sum += t.terms(i, 1);
    const double c = sum / m;
    double ss = 0;
    for (int i = 1; i <= m; ++i) ss += (t.terms(i, 1) - c) * (t.terms(i, 1) - c);
    const double s = m > 1 ? std::sqrt(ss / (m - 1)) : 0.0;
    t.powers = kova::Mat<double>(m, 5);
    t.response.assign(static_cast<size_t>(m) + 1, 0.0);
    for (int i = 1; i <= m; ++i) t.response[static_cast<size_t>(i)] = t.terms(i, 6) - t.mean(6);
    if (s == 0) return;  // x without spread: every power column is 0
    // zc(i, j) = z_i^j - mean(z^j)
    kova::Mat<double> zc(m, 5);
    for (int j = 1; j <= 5; ++j) {
        double mean = 0;
        for (int i = 1; i <= m; ++i) mean += std::pow((t.terms(i, 1) - c) / s, j);
        mean /= m;
        for (int i = 1; i <= m; ++i) zc(i, j) = std::pow((t.terms(i, 1) - c) / s, j) - mean;
    }
    // x^k = sum over j of C(k, j) c^(k-j) s^j z^j, so its centred column is
    // the same sum over the centred z^j (j >= 1).
    for (int k = 1; k <= 5; ++k)
        for (int j = 1; j <= k; ++j) {
            const double a = binomial(k, j) * std::pow(c, k - j) * std::pow(s, j);
            for (int i = 1; i <= m; ++i) t.powers(i, k) += a * zc(i, j);
        }
}

ColumnFit fit_power_columns(const PolynomialTerms& t, const std::vector<int>& powers)
{
    const int m = t.m;
    const int p = static_cast<int>(powers.size()) - 1;
    ColumnFit r;
    // a(i, k): the k-th column scaled to unit length; qy: the response.
    std::vector<std::vector<double>> a(static_cast<size_t>(p) + 1, std::vector<double>(static_cast<size_t>(m) + 1));
    std::vector<double> scale(static_cast<size_t>(p) + 1, 0.0);
    for (int k = 1; k <= p; ++k) {
        std::vector<double>& col = a[static_cast<size_t>(k)];
        double norm = 0;
        for (int i = 1; i <= m; ++i) {
            col[static_cast<size_t>(i)] = t.powers(i, powers[static_cast<size_t>(k)]);
            norm += col[static_cast<size_t>(i)] * col[static_cast<size_t>(i)];
        }
        norm = std::sqrt(norm);
        if (norm == 0) {
            r.state = ColumnFit::NoSpread;
            return r;
        }
        for (int i = 1; i <= m; ++i) col[static_cast<size_t>(i)] /= norm;
        scale[static_cast<size_t>(k)] = norm;
    }
    if (m - p - 1 < 1) {
        r.state = ColumnFit::NoDegreesOfFreedom;
        return r;
    }
    std::vector<double> qy = t.response;
    // Householder reflections: column k below row k-1 turned into R(k, k).
    std::vector<std::vector<double>> rr(static_cast<size_t>(p) + 1, std::vector<double>(static_cast<size_t>(p) + 1, 0.0));
    for (int k = 1; k <= p; ++k) {
        std::vector<double>& v = a[static_cast<size_t>(k)];
        double norm = 0;
        for (int i = k; i <= m; ++i) norm += v[static_cast<size_t>(i)] * v[static_cast<size_t>(i)];
        norm = std::sqrt(norm);
        if (norm < kDependence) {
            r.state = ColumnFit::Dependent;
            return r;
        }
        const double alpha = v[static_cast<size_t>(k)] > 0 ? -norm : norm;
        v[static_cast<size_t>(k)] -= alpha;
        double vv = 0;
        for (int i = k; i <= m; ++i) vv += v[static_cast<size_t>(i)] * v[static_cast<size_t>(i)];
        const auto reflect = [&](std::vector<double>& w) {
            double d = 0;
            for (int i = k; i <= m; ++i) d += v[static_cast<size_t>(i)] * w[static_cast<size_t>(i)];
            const double f = 2 * d / vv;
            for (int i = k; i <= m; ++i) w[static_cast<size_t>(i)] -= f * v[static_cast<size_t>(i)];
        };
        for (int j = k + 1; j <= p; ++j) reflect(a[static_cast<size_t>(j)]);
        reflect(qy);
        rr[static_cast<size_t>(k)][static_cast<size_t>(k)] = alpha;
        for (int j = k + 1; j <= p; ++j) rr[static_cast<size_t>(k)][static_cast<size_t>(j)] = a[static_cast<size_t>(j)][static_cast<size_t>(k)];
    }
    // R^-1 (upper triangular) by columns, then the coefficients.
    std::vector<std::vector<double>> ri(static_cast<size_t>(p) + 1, std::vector<double>(static_cast<size_t>(p) + 1, 0.0));
    for (int j = 1; j <= p; ++j) {
        ri[static_cast<size_t>(j)][static_cast<size_t>(j)] = 1 / rr[static_cast<size_t>(j)][static_cast<size_t>(j)];
        for (int i = j - 1; i >= 1; --i) {
            double s = 0;
            for (int l = i + 1; l <= j; ++l) s += rr[static_cast<size_t>(i)][static_cast<size_t>(l)] * ri[static_cast<size_t>(l)][static_cast<size_t>(j)];
            ri[static_cast<size_t>(i)][static_cast<size_t>(j)] = -s / rr[static_cast<size_t>(i)][static_cast<size_t>(i)];
        }
    }
    r.b.assign(static_cast<size_t>(p) + 1, 0.0);
    r.inverse_diagonal.assign(static_cast<size_t>(p) + 1, 0.0);
    for (int i = 1; i <= p; ++i) {
        double b = 0, d = 0;
        for (int j = i; j <= p; ++j) {
            b += ri[static_cast<size_t>(i)][static_cast<size_t>(j)] * qy[static_cast<size_t>(j)];
            d += ri[static_cast<size_t>(i)][static_cast<size_t>(j)] * ri[static_cast<size_t>(i)][static_cast<size_t>(j)];
        }
        const double sc = scale[static_cast<size_t>(i)];
        r.b[static_cast<size_t>(i)] = b / sc;
        r.inverse_diagonal[static_cast<size_t>(i)] = d / (sc * sc);
    }
    r.sse = 0;
    for (int i = p + 1; i <= m; ++i) r.sse += qy[static_cast<size_t>(i)] * qy[static_cast<size_t>(i)];
    r.state = ColumnFit::Fitted;
    return r;
}

}  // namespace kovatako
