// kovatako: the least-squares fit of a model in powers of x, computed in a
// form that keeps its digits when x lies in a narrow range far from 0.
// x is centred on its mean c and scaled by its standard deviation s
// (z = (x - c) / s); the centred powers of z are reduced by Householder
// reflections (G. H. Golub and C. F. Van Loan, Matrix Computations, least
// squares by QR), which is well conditioned. A model's power x^q is the
// binomial sum s^q (u + z)^q with u = c / s, so its column is the
// triangular factor times the binomial coefficients: a small matrix whose
// rows keep their digits however large u is, since no sum of large
// opposite terms is formed over the data. The model is solved in that small
// space, and the fitted part and the residuals are taken back through the
// reflections, so neither depends on the raw coefficients, whose sum at x
// far from 0 cancels in its leading digits.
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

using Column = std::vector<double>;

// Householder reduction of the columns a[1..p] (rows 1..n, each of unit
// length on entry) in place: afterwards a[k][k..n] holds the reflection's
// vector, r the triangular factor. Each reflection is applied to the
// vectors in `along` as well. False when a column is dependent.
struct Reflections {
    std::vector<Column> v;   // 1..p, rows k..n
    std::vector<double> vv;  // v'v
    int n = 0;

    void apply(int k, Column& w) const
    {
        const Column& vk = v[static_cast<size_t>(k)];
        double d = 0;
        for (int i = k; i <= n; ++i) d += vk[static_cast<size_t>(i)] * w[static_cast<size_t>(i)];
        const double f = 2 * d / vv[static_cast<size_t>(k)];
        for (int i = k; i <= n; ++i) w[static_cast<size_t>(i)] -= f * vk[static_cast<size_t>(i)];
    }
    // Q'w and Q w.
    void forward(Column& w) const
    {
        for (size_t k = 1; k < v.size(); ++k) apply(static_cast<int>(k), w);
    }
    void backward(Column& w) const
    {
        for (size_t k = v.size() - 1; k >= 1; --k) apply(static_cast<int>(k), w);
    }
};

bool reduce(std::vector<Column> a, int n, double dependence, Reflections& q, std::vector<Column>& r)
{
    const int p = static_cast<int>(a.size()) - 1;
    q.n = n;
    q.v.assign(static_cast<size_t>(p) + 1, Column());
    q.vv.assign(static_cast<size_t>(p) + 1, 0.0);
    r.assign(static_cast<size_t>(p) + 1, Column(static_cast<size_t>(p) + 1, 0.0));
    for (int k = 1; k <= p; ++k) {
        Column& v = a[static_cast<size_t>(k)];
        double norm = 0;
        for (int i = k; i <= n; ++i) norm += v[static_cast<size_t>(i)] * v[static_cast<size_t>(i)];
        norm = std::sqrt(norm);
        if (!(norm > dependence)) return false;
        const double alpha = v[static_cast<size_t>(k)] > 0 ? -norm : norm;
        v[static_cast<size_t>(k)] -= alpha;
        double vv = 0;
        for (int i = k; i <= n; ++i) vv += v[static_cast<size_t>(i)] * v[static_cast<size_t>(i)];
        q.v[static_cast<size_t>(k)] = v;
        q.vv[static_cast<size_t>(k)] = vv;
        for (int j = k + 1; j <= p; ++j) q.apply(k, a[static_cast<size_t>(j)]);
        r[static_cast<size_t>(k)][static_cast<size_t>(k)] = alpha;
        for (int j = k + 1; j <= p; ++j) r[static_cast<size_t>(k)][static_cast<size_t>(j)] = a[static_cast<size_t>(j)][static_cast<size_t>(k)];
    }
    return true;
}

// The inverse of the upper triangular r (1..p).
std::vector<Column> triangular_inverse(const std::vector<Column>& r)
{
    const size_t p = r.size() - 1;
    std::vector<Column> ri(p + 1, Column(p + 1, 0.0));
    for (size_t j = 1; j <= p; ++j) {
        ri[j][j] = 1 / r[j][j];
        for (size_t i = j - 1; i >= 1; --i) {
            double s = 0;
            for (size_t l = i + 1; l <= j; ++l) s += r[i][l] * ri[l][j];
            ri[i][j] = -s / r[i][i];
        }
    }
    return ri;
}

// Columns scaled to unit length; their lengths in `norms`. False when one
// of them is 0.
bool unit_columns(std::vector<Column>& a, int n, std::vector<double>& norms)
{
    norms.assign(a.size(), 0.0);
    for (size_t k = 1; k < a.size(); ++k) {
        double norm = 0;
        for (int i = 1; i <= n; ++i) norm += a[k][static_cast<size_t>(i)] * a[k][static_cast<size_t>(i)];
        norm = std::sqrt(norm);
        if (norm == 0) return false;
        for (int i = 1; i <= n; ++i) a[k][static_cast<size_t>(i)] /= norm;
        norms[k] = norm;
    }
    return true;
}

// Whether one of the centred powers z^1..z^d is constant: x of two values
// as often each makes every even power of z one value, and its centred
// column then holds only the rounding of the mean, which scaled to unit
// length would pass for a column of its own. Such a column is judged
// against the size of the power's values.
bool constant_power(const PolynomialTerms& t, int d)
{
    for (int j = 1; j <= d; ++j) {
        double centred = 0;
        for (int i = 1; i <= t.m; ++i) centred += t.zpowers(i, j) * t.zpowers(i, j);
        const double mean = t.zmean[static_cast<size_t>(j)];
        if (!(centred > kDependence * kDependence * (centred + t.m * mean * mean))) return true;
    }
    return false;
}

}  // namespace

void form_centred_powers(PolynomialTerms& t)
{
    const int m = t.m;
    double sum = 0;
    for (int i = 1; i <= m; ++i) sum += t.terms(i, 1);
    t.centre = sum / m;
    double ss = 0;
    for (int i = 1; i <= m; ++i) ss += (t.terms(i, 1) - t.centre) * (t.terms(i, 1) - t.centre);
    t.scale = m > 1 ? std::sqrt(ss / (m - 1)) : 0.0;
    t.zpowers = kova::Mat<double>(m, 5);
    t.zmean.assign(6, 0.0);
    t.response.assign(static_cast<size_t>(m) + 1, 0.0);
    for (int i = 1; i <= m; ++i) t.response[static_cast<size_t>(i)] = t.terms(i, 6) - t.mean(6);
    if (t.scale == 0) return;  // x without spread: every power column is 0
    for (int j = 1; j <= 5; ++j) {
        double mean = 0;
        for (int i = 1; i <= m; ++i) mean += std::pow((t.terms(i, 1) - t.centre) / t.scale, j);
        mean /= m;
        t.zmean[static_cast<size_t>(j)] = mean;
        for (int i = 1; i <= m; ++i) t.zpowers(i, j) = std::pow((t.terms(i, 1) - t.centre) / t.scale, j) - mean;
    }
}

ColumnFit fit_power_columns(const PolynomialTerms& t, const std::vector<int>& powers)
{
    const int m = t.m;
    const int p = static_cast<int>(powers.size()) - 1;
    ColumnFit r;
    if (t.scale == 0) {
        r.state = ColumnFit::NoSpread;
        return r;
    }
    if (m - p - 1 < 1) {
        r.state = ColumnFit::NoDegreesOfFreedom;
        return r;
    }
    const int d = *std::max_element(powers.begin() + 1, powers.end());
    // The centred powers z^1..z^d of unit length, reduced to Q R.
    std::vector<Column> z(static_cast<size_t>(d) + 1, Column(static_cast<size_t>(m) + 1, 0.0));
    for (int j = 1; j <= d; ++j)
        for (int i = 1; i <= m; ++i) z[static_cast<size_t>(j)][static_cast<size_t>(i)] = t.zpowers(i, j);
    std::vector<double> zn;
    Reflections qz;
    std::vector<Column> rz;
    if (constant_power(t, d) || !unit_columns(z, m, zn) || !reduce(z, m, kDependence, qz, rz)) {
        r.state = ColumnFit::Dependent;
        return r;
    }
    Column qy = t.response;
    qz.forward(qy);
    // The model's columns in that basis: (x / s)^q centred is the sum over j
    // of C(q, j) u^(q - j) times the centred z^j.
    const double u = t.centre / t.scale;
    std::vector<Column> g(static_cast<size_t>(p) + 1, Column(static_cast<size_t>(d) + 1, 0.0));
    for (int k = 1; k <= p; ++k) {
        const int q = powers[static_cast<size_t>(k)];
        for (int i = 1; i <= d; ++i) {
            double sum = 0;
            for (int j = std::max(i, 1); j <= q; ++j)
                sum += rz[static_cast<size_t>(i)][static_cast<size_t>(j)] * zn[static_cast<size_t>(j)] * binomial(q, j) *
                       std::pow(u, q - j);
            g[static_cast<size_t>(k)][static_cast<size_t>(i)] = sum;
        }
    }
    // Distinct powers are independent wherever the z^j are: each column of g
    // has its own last row (its power), which the reduction keeps to its
    // digits since the rows fall in size from the first. Its columns of unit
    // length can lie close together (at u of 1e4, x and x^5 differ in the
    // 16th digit of such a column), so only a column that vanishes is
    // dependent here.
    std::vector<double> gn;
    Reflections qg;
    std::vector<Column> rg;
    if (!unit_columns(g, d, gn) || !reduce(g, d, 0.0, qg, rg)) {
        r.state = ColumnFit::Dependent;
        return r;
    }
    Column head(qy.begin(), qy.begin() + d + 1);
    qg.forward(head);
    const std::vector<Column> ri = triangular_inverse(rg);
    r.b.assign(static_cast<size_t>(p) + 1, 0.0);
    r.inverse_diagonal.assign(static_cast<size_t>(p) + 1, 0.0);
    for (int i = 1; i <= p; ++i) {
        double b = 0, dd = 0;
        for (int j = i; j <= p; ++j) {
            b += ri[static_cast<size_t>(i)][static_cast<size_t>(j)] * head[static_cast<size_t>(j)];
            dd += ri[static_cast<size_t>(i)][static_cast<size_t>(j)] * ri[static_cast<size_t>(i)][static_cast<size_t>(j)];
        }
        // From the unit column to (x / s)^q, then to x^q.
        const double unit = gn[static_cast<size_t>(i)] * std::pow(t.scale, powers[static_cast<size_t>(i)]);
        r.b[static_cast<size_t>(i)] = b / unit;
        r.inverse_diagonal[static_cast<size_t>(i)] = dd / (unit * unit);
    }
    r.sse = 0;
    for (int i = p + 1; i <= d; ++i) r.sse += head[static_cast<size_t>(i)] * head[static_cast<size_t>(i)];
    for (int i = d + 1; i <= m; ++i) r.sse += qy[static_cast<size_t>(i)] * qy[static_cast<size_t>(i)];
    // The fitted part within the z basis: the projection of the response
    // onto the model, taken back through the model's reflections.
    Column fitted(static_cast<size_t>(d) + 1, 0.0);
    for (int i = 1; i <= p; ++i) fitted[static_cast<size_t>(i)] = head[static_cast<size_t>(i)];
    qg.backward(fitted);
    // Its coefficients on the centred z^j: solve R_z gamma = fitted.
    const std::vector<Column> rzi = triangular_inverse(rz);
    r.z_coefficients.assign(6, 0.0);
    for (int i = 1; i <= d; ++i) {
        double c = 0;
        for (int j = i; j <= d; ++j) c += rzi[static_cast<size_t>(i)][static_cast<size_t>(j)] * fitted[static_cast<size_t>(j)];
        r.z_coefficients[static_cast<size_t>(i)] = c / zn[static_cast<size_t>(i)];
    }
    // The residuals: what the model leaves of the response, back in the
    // samples' order.
    r.residual.assign(static_cast<size_t>(m) + 1, 0.0);
    for (int i = 1; i <= d; ++i) r.residual[static_cast<size_t>(i)] = qy[static_cast<size_t>(i)] - fitted[static_cast<size_t>(i)];
    for (int i = d + 1; i <= m; ++i) r.residual[static_cast<size_t>(i)] = qy[static_cast<size_t>(i)];
    qz.backward(r.residual);
    r.state = ColumnFit::Fitted;
    return r;
}

}  // namespace kovatako
